// Any bytes as the segment file, read after the shipped tiles: the reader keeps the segments before a fault, logs the
// fault, and never fails otherwise. Each input starts from the environments' shipped segments.

#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

#include "FuzzGame.h"
#include "run/csNurlaRun.h"
#include "track/environments/ZubboRunEnvironment.h"
#include "track/level/DWSegmentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::Get(true);
    const std::filesystem::path file = game.ResourceFolder() / "JSON/LevelData/Fuzzed.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::vector<std::pair<ZubboRunEnvironment*, SegmentLists>> shipped;
    for (ZubboRunEnvironment* environment : csNurlaRun::Instance->environments) {
        if (environment) shipped.emplace_back(environment, *environment);
    }
    DWSegmentLoader::Load("Fuzzed");
    for (auto& [environment, lists] : shipped) static_cast<SegmentLists&>(*environment) = std::move(lists);
    return 0;
}
