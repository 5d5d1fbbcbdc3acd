#pragma once

#include <map>
#include <string>

/// Text files that exist only in memory, for as long as the app runs. The editor hands its level to a test run in them.
class DWFile {
public:
    static void WriteAllText(const std::string& path, std::string contents) {
        m_FakeFileIO[path] = std::move(contents);
    }
    /// Throws `std::out_of_range` unless the file Exists().
    static const std::string& ReadAllText(const std::string& path) { return m_FakeFileIO.at(path); }
    static bool Exists(const std::string& path) { return m_FakeFileIO.contains(path); }

private:
    static inline std::map<std::string, std::string> m_FakeFileIO;
};
