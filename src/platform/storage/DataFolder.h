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

    /// Absolute; empty while none is claimed.
    static const std::filesystem::path& Current();

private:
    int m_Lock = -1;
};
