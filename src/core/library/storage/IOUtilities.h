#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/FileLogger.h"
#include "platform/device/TimeSpan.h"

class Texture;

/// File operations that log a failure and answer false. A relative path lies inside the data folder.
class IOUtilities {
public:
    using Path = std::filesystem::path;
    using Bytes = std::vector<unsigned char>;
    /// How text becomes bytes. ASCII writes "?" for any other character.
    enum class Encoding { ASCII, UTF8 };

    static bool DoesFileExist(const Path& path);
    static bool DoesDirectoryExist(const Path& path);
    static bool GetDataAtPath(const Path& path, Bytes& bytes);
    static bool GetDataAtPath(const Path& path, std::string& text);
    /// None when the file is missing or is no picture.
    static std::shared_ptr<Texture> GetTextureAtPath(const Path& path);
    /// Among the files directly in the folder. Extensions include their dot.
    static bool GetFirstFileWithExtensions(const Path& folder, Path& found, const std::vector<std::string>& extensions);
    static Path GoBackAFolder(const Path& path, int count);

    // Without `overwrite`, a file that is in the way stays, and the new one gets the next free copy name.
    static bool CreateDataAtPath(Path path, const Bytes& bytes, bool overwrite);
    static bool CreateDataAtPath(const Path& path, std::string_view text, bool overwrite);
    static bool CreateDataAtPath(const Path& path, std::string_view text, Encoding encoding, bool overwrite);
    /// Turns the path of an existing "data.bin" into the first free "data - Copy (N).bin".
    static bool GenerateOverwritePath(Path& path);

    // Without `create`, a missing file is a failure.
    static bool AppendToFileAtPath(const Path& path, const Bytes& bytes, bool create);
    static bool AppendToFileAtPath(const Path& path, std::string_view text, bool create);
    static bool AppendToFileAtPath(const Path& path, std::string_view text, Encoding encoding, bool create);
    /// One line, with its classification and the time.
    static bool AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path,
                            std::string_view text, bool create);

    static bool DeleteDataAtPath(const Path& path);
    /// The folder must be empty.
    static bool DeleteDirectoryAtPath(const Path& folder);
    static bool DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan age);
    /// Looks only at what is directly in the folder; with `folders`, at its empty folders too.
    static void DeleteDirectoryDataOlderThanTimeSpan(const Path& folder, TimeSpan age, bool folders);
};
