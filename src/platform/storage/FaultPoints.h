#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Named places in the storage layer where a write can be made to fail, as on a full disk, or the process to end at
/// once, as when it is killed, so that tests and playtest can show what a restart finds after either.
namespace FaultPoints {

/// Before the preference store's transaction commits.
inline constexpr std::string_view kStoreFlush = "store-flush";
/// Before a file's new contents are written, its rename over the old file (or aside, when it is damaged), and the sync
/// of its folder.
inline constexpr std::string_view kFileWrite = "file-write";
inline constexpr std::string_view kFileRename = "file-rename";
inline constexpr std::string_view kFolderSync = "folder-sync";

enum class Fault { Fail, End };

/// From now on the point lets its first `skip` hits pass, then does `fault` at each hit. A file point is hit only for
/// a file of the name `file`, or for any file when it is empty. Unknown points are refused.
bool Arm(std::string_view point, Fault fault, int skip = 0, std::string file = {});
void DisarmAll();

/// Called at the point, before what it guards. Ends the process for `End`; true, with errno set to ENOSPC, when the
/// operation is to fail.
bool Hit(std::string_view point, const std::filesystem::path& file = {});

}  // namespace FaultPoints
