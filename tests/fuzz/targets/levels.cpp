// Any bytes as the tile file: the reader keeps the tiles before a fault, logs the fault, and never fails otherwise.

#include <cstdint>
#include <fstream>

#include "FuzzGame.h"
#include "track/level/DWTileLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::Get();
    if (!DWTileLoader::m_Instance) Scene::CreateFromXml("<object><DWTileLoader/></object>");
    const std::filesystem::path file = game.ResourceFolder() / "JSON/LevelData/Fuzzed.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    DWTileLoader::m_Instance->dict.clear();
    DWTileLoader::Load("Fuzzed");
    for (const auto& [name, tile] : DWTileLoader::m_Instance->dict) {
        if (!tile || tile->Name != name) std::abort();
    }
    return 0;
}
