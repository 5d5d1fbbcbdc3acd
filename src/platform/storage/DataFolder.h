#pragma once

#include <filesystem>

/// Claims the folder that Files works in, for as long as it lives, so that two copies of the game never share one.
class DataFolder {
public:
    /// Creates and locks `folder`, or the user's own one when it is empty.
    /// Throws std::runtime_error when it is unusable or in use.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute; empty while none is claimed. A long path is given as a short one that leads to the same folder.
    static const std::filesystem::path& Current();

private:
    /// Sets aside anything but a file where the lock belongs, and takes the lock, in the folder at `path` that is
    /// reached by the name `named`. Throws as the constructor does.
    void Lock(const std::filesystem::path& path, const std::filesystem::path& named);
    void CloseDescriptors() const;

    int m_Folder = -1;
    int m_Lock = -1;
};
