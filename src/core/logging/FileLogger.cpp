/*
 * Derives the log's folder and file name, the latter from the moment the app started, and clears
 * old logs out.
 */
#include "core/logging/FileLogger.h"

#include "core/library/storage/IOUtilities.h"
#include "platform/base/Clock.h"
#include "platform/storage/Files.h"

DateTime FileLogger::ApplicationStartTime() {
    return DateTime::Now().AddSeconds(-Clock::PreciseRealTime());
}

const std::string& FileLogger::LogDate() {
    // Worked out on the first call and then kept: a fresh calculation could round to another
    // second and change the file name.
    static const std::string logDate = ApplicationStartTime().ToString("yyyy-MMM-dd HH-mm-ss");
    return logDate;
}

std::string FileLogger::LogFileName() {
    return fmt::format("Log {}.txt", LogDate());
}

std::filesystem::path FileLogger::LogPath() {
    return LogDirectory() / LogFileName();
}

std::filesystem::path FileLogger::LogDirectory() {
    return Files::Resolve("Logs");
}

void FileLogger::ClearOldLogs() {
    IOUtilities::DeleteDirectoryDataOlderThanTimeSpan(LogDirectory(), TimeSpan::FromHours(24), false);
}
