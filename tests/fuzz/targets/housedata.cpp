// Any bytes as the house-data file: the game reads what it can into its houses, sets aside a file it cannot
// understand, and what it then saves reads back as the same.

#include <cstdint>
#include <cstdlib>

#include "FuzzGame.h"
#include "core/SaveLoadJSON.h"
#include "platform/storage/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::Get(true);
    constexpr const char* kFolder = "Fuzzed";
    const std::filesystem::path file = std::filesystem::path(kFolder) / "HouseData.json";
    Files::Write(file, FuzzGame::Text(data, size));
    SaveLoadJSON::Load(file);

    SaveLoadJSON::Save();
    const std::optional<std::string> saved = Files::Read(SaveLoadJSON::filename);
    SaveLoadJSON::Load();
    SaveLoadJSON::Save();
    if (!saved || Files::Read(SaveLoadJSON::filename) != saved) std::abort();

    std::filesystem::remove_all(game.DataFolder() / kFolder);
    return 0;
}
