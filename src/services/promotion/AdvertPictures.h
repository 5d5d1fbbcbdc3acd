#pragma once

#include <filesystem>
#include <string_view>

#include "platform/scene/Routine.h"
#include "services/promotion/DWHouseAd.h"

/// The adverts' pictures: downloaded once and kept as PNG files in the folder that also caches the lists.
struct AdvertPictures {
    static constexpr std::string_view kCacheFolder = "HouseAds";

    /// In the data folder. A slot id that would not make a plain file name is replaced by its digest.
    static std::filesystem::path PathOf(const DWHouseAd& advert);
    /// Active, without a picture, and not yet given up on.
    static bool IsWanted(const DWHouseAd& advert);

    /// None when there is no such file, or, with an error logged, when it is no usable picture.
    std::shared_ptr<Texture> GetLocalImage(const std::filesystem::path& file) const;
    /// Gives the advert its picture and caches it, or logs why not.
    Routine Download(DWHouseAdPtr advert) const;

    // How the owner's error lines begin.
    std::string_view loadError;
    std::string_view downloadError;
};
