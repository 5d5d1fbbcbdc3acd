/*
 * Wraps file reading, writing, appending and deletion so that the outcome comes back as a bool or
 * a null and most failures also reach the log. The text overloads turn their text into bytes and
 * pass it to the byte overloads, which do the actual writing. Deletions end in one helper that
 * removes a single file or empty folder. Paths given straight to the standard library go through
 * Files::Resolve() first, so that they mean the same place as those given to Files.
 */
#include "core/library/storage/IOUtilities.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "platform/base/EnumNames.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace fs = std::filesystem;

namespace {

IOUtilities::Bytes Encoded(std::string_view text, IOUtilities::Encoding encoding) {
    if (encoding == IOUtilities::Encoding::UTF8) return {text.begin(), text.end()};
    IOUtilities::Bytes bytes;
    // Works by character, not by input byte: "é" takes two bytes in UTF-8 but becomes a single
    // "?".
    for (const char32_t character : Strings::DecodeUtf8(text)) bytes.push_back(character < 128 ? character : '?');
    return bytes;
}

// Borrows the bytes without copying, so the vector must outlive the view and stay unchanged
// meanwhile.
std::string_view AsText(const IOUtilities::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The answer is always false, which lets callers write `succeeded || Fail(...)` as their return
// value.
bool Fail(std::string_view operation, const fs::path& path) {
    FileLogger::LogErrorToFile("FAILED - {}: {}", operation, path.string());
    return false;
}

bool Remove(const fs::path& path) {
    std::error_code error;
    // With an error code, remove() reports problems without throwing. It answers false for a
    // folder that still has contents, which then counts as a failure and is logged.
    return fs::remove(Files::Resolve(path), error) || Fail("DeleteDataAtPath", path);
}

/// By its last write: not every file system keeps the time of creation.
bool IsOlderThan(const fs::path& path, TimeSpan age) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(Files::Resolve(path), error);
    // When the time cannot be read the answer is false, so the file is kept. The comparison is
    // strict: a file exactly as old as `age` is not older.
    return !error &&
           std::chrono::duration<double>(fs::file_time_type::clock::now() - written).count() > age.TotalSeconds();
}

}  // namespace

bool IOUtilities::DoesFileExist(const Path& path) {
    return Files::Exists(path);
}

bool IOUtilities::DoesDirectoryExist(const Path& path) {
    return Files::FolderExists(path);
}

bool IOUtilities::GetDataAtPath(const Path& path, Bytes& bytes) {
    const std::optional<std::string> contents = Files::Read(path);
    if (!contents) FileLogger::LogWarningToFile("FAILED - GetDataFromPath: {}", path.string());
    // The UTF8 form copies the bytes unchanged, so binary data survives. On failure the output is
    // emptied, and does not keep what the caller had in it.
    bytes = Encoded(contents.value_or(""), Encoding::UTF8);
    return contents.has_value();
}

bool IOUtilities::GetDataAtPath(const Path& path, std::string& text) {
    const std::optional<std::string> contents = Files::Read(path);
    text = contents.value_or("");
    return contents || Fail("GetDataFromPath", path);
}

TexturePtr IOUtilities::GetTextureAtPath(const Path& path) {
    Bytes bytes;
    if (!GetDataAtPath(path, bytes)) return nullptr;
    if (std::optional<Bitmap> pixels = Bitmap::Decode(AsText(bytes)))
        return std::make_shared<Texture>(std::move(*pixels));
    FileLogger::LogWarningToFile("FAILED - GetTextureFromPath: {}", path.string());
    return nullptr;
}

bool IOUtilities::GetFirstFileWithExtensions(const Path& folder, Path& found,
                                             const std::vector<std::string>& extensions) {
    for (const Path& file : Files::List(folder)) {
        found = file;
        // The match is exact, including case: ".PNG" is not found by ".png". `found` changes with
        // each file tried, which is why it is cleared when none fits.
        if (std::ranges::count(extensions, file.extension().string()) > 0) return true;
    }
    found.clear();
    return false;
}

fs::path IOUtilities::GoBackAFolder(const Path& path, int count) {
    Path back = Files::Resolve(path);
    // Two steps back from "/a/b/c" give "/a/b/c/../..", which normalises to "/a/". This works on
    // the text of the path alone, so the folders need not exist. A count of zero or less only
    // resolves and normalises.
    for (int step = 0; step < count; ++step) back /= "..";
    return back.lexically_normal();
}

bool IOUtilities::CreateDataAtPath(Path path, const Bytes& bytes, bool overwrite) {
    // `path` is the function's own copy, so a caller is not told when the data went to a copy name
    // instead.
    if (overwrite || GenerateOverwritePath(path)) return Files::Write(path, AsText(bytes));
    FileLogger::LogErrorToFile("FAILED - CreateDataAtPath\nfailed to create an overwrite path");
    return false;
}

bool IOUtilities::CreateDataAtPath(const Path& path, std::string_view text, bool overwrite) {
    // Text given without an encoding is written as ASCII and loses its other characters; pass UTF8
    // to keep them.
    return CreateDataAtPath(path, text, Encoding::ASCII, overwrite);
}

bool IOUtilities::CreateDataAtPath(const Path& path, std::string_view text, Encoding encoding, bool overwrite) {
    return CreateDataAtPath(path, Encoded(text, encoding), overwrite);
}

bool IOUtilities::GenerateOverwritePath(Path& path) {
    const Path original = path;
    // Each name is built from the original, so suffixes do not pile up. If "data.bin" and "data -
    // Copy (0).bin" exist, the result is "data - Copy (1).bin". A path that is free at the start
    // is returned unchanged.
    for (int copy = 0; Files::Exists(path); ++copy) {
        // Stops before the increment would overflow the integer.
        if (copy == INT_MAX) {
            FileLogger::LogErrorToFile("Overflow error on files copied");
            return false;
        }
        path.replace_filename(
            fmt::format("{} - Copy ({}){}", original.stem().string(), copy, original.extension().string()));
    }
    return true;
}

bool IOUtilities::AppendToFileAtPath(const Path& path, const Bytes& bytes, bool create) {
    if (Files::Exists(path)) return Files::Append(path, AsText(bytes));
    return create ? Files::Write(path, AsText(bytes)) : Fail("AppendToFileAtPath", path);
}

bool IOUtilities::AppendToFileAtPath(const Path& path, std::string_view text, bool create) {
    return AppendToFileAtPath(path, text, Encoding::ASCII, create);
}

bool IOUtilities::AppendToFileAtPath(const Path& path, std::string_view text, Encoding encoding, bool create) {
    return AppendToFileAtPath(path, Encoded(text, encoding), create);
}

bool IOUtilities::AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path,
                              std::string_view text, bool create) {
    const std::string time = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss zzz");
    // Goes through the ASCII overload, so other characters in a log line become "?".
    return AppendToFileAtPath(path, fmt::format("({}) {} - {}\n", EnumName(classification), time, text), create);
}

bool IOUtilities::DeleteDataAtPath(const Path& path) {
    return Files::Exists(path) ? Remove(path) : Fail("DeleteDataAtPath", path);
}

bool IOUtilities::DeleteDirectoryAtPath(const Path& folder) {
    return Files::FolderExists(folder) ? Remove(folder) : Fail("DeleteDataAtPath", folder);
}

bool IOUtilities::DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan age) {
    // A missing or too recent file gives false without a log entry; only a failed removal is
    // logged.
    return Files::Exists(path) && IsOlderThan(path, age) && Remove(path);
}

void IOUtilities::DeleteDirectoryDataOlderThanTimeSpan(const Path& folder, TimeSpan age, bool folders) {
    std::error_code missing;
    // The entries are collected before anything is deleted, because removing files during the
    // iteration could disturb it. A folder that cannot be opened yields an empty list, and nothing
    // happens.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(Files::Resolve(folder), missing), {});
    for (const fs::directory_entry& entry : entries) {
        // A folder that is old enough but not empty is logged as a failure, and the loop goes on
        // to the next entry.
        if ((folders || !entry.is_directory()) && IsOlderThan(entry.path(), age)) Remove(entry.path());
    }
}
