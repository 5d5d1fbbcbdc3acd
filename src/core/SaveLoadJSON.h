#pragma once

#include <cstddef>
#include <filesystem>

class JsonNode;

/// The house-data file: the state of the run controller's houses, which environments are unlocked, and the selected
/// character.
class SaveLoadJSON {
public:
    /// Inside the data folder.
    static constexpr const char* filename = "HouseData/HouseData.json";
    /// 16 times the built-in file's 7 kilobytes, raised to a megabyte. A longer file is set aside.
    static constexpr std::size_t kFileLimit = 1 << 20;

    /// Replaces the file in one step, and settles the house journal. A failure is logged and keeps the old file.
    static bool Save();
    /// Reads the file into the houses and environments. A missing file changes nothing; nor does one that cannot be
    /// understood, which is set aside. The file's character is selected only if the player has never chosen one.
    static void Load(const std::filesystem::path& fileName = filename);
    /// As Load(), for a player who asked for the file's data: its character is always selected.
    static void Restore();
    /// Applies one record of the file's "Houses" to the house at `index`.
    static void ParseHouses(const JsonNode& record, int index);

    /// Replaces the file by the built-in one.
    static void WriteDefault();
    /// Writes the built-in file if there is none.
    static void CreateIfMissing();
    /// There is a file that CreateIfMissing() did not make in this launch, so it may hold a player's progress.
    static bool ExistedBeforeLaunch();
};
