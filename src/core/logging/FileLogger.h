#pragma once

#include <concepts>
#include <filesystem>
#include <string>

#include "core/logging/EditorDebug.h"
#include "platform/device/DateTime.h"

/// The log-file facade. Writing the file is switched off: errors and warnings go to the console, and plain messages
/// nowhere. Each takes a text, or a format and its arguments.
class FileLogger {
public:
    enum class FileLoggerClassification { LOG, WARNING, ERROR };

    static bool LogErrorToFile(const auto&... message) {
        EditorDebug::LogError(message...);
        return true;
    }
    static bool LogWarningToFile(const auto&... message) {
        EditorDebug::LogWarning(message...);
        return true;
    }
    /// Filled in and dropped.
    template <class Message, class... Arguments>
    requires(!std::same_as<Message, FileLoggerClassification>) static bool LogToFile(const Message& message,
                                                                                     const Arguments&... arguments) {
        EditorDebug::Log(message, arguments...);
        return true;
    }
    /// The same; the classification and the path are not used.
    static bool LogToFile(FileLoggerClassification, const std::filesystem::path&, const auto&... message) {
        EditorDebug::Log(message...);
        return true;
    }

    /// Local time.
    static DateTime ApplicationStartTime();
    /// The start time as it stands in the file's name; the same for as long as the app runs.
    static const std::string& LogDate();
    static std::string LogFileName();
    static std::filesystem::path LogPath();
    static std::filesystem::path LogDirectory();
    /// Deletes the logs that are more than a day old.
    static void ClearOldLogs();
};
