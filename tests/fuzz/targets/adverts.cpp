// Any bytes as the cached list of house adverts: it is read as far as it can be, and its slots can be asked for.

#include <cstdint>

#include "FuzzGame.h"
#include "platform/storage/Files.h"
#include "services/promotion/AdvertPictures.h"
#include "services/promotion/DWHouseAdManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::Get();
    Files::Write(std::filesystem::path(AdvertPictures::kCacheFolder) / "advertCache.xml", FuzzGame::Text(data, size));

    DWHouseAdManager& adverts = *DWHouseAdManager::Instance();
    adverts.LoadXmlFromCache();
    for (const char* slot : {"death", "shop", ""}) {
        (void)adverts.GetAdFromSlot(slot);
        (void)adverts.GetAdvertAtSlot(slot, true);
    }
    // A fresh list for the next input.
    Scene::Destroy(&adverts.Object());
    game.Step();
    return 0;
}
