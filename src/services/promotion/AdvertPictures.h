#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/scene/Routine.h"
#include "services/promotion/DWHouseAd.h"

/// The adverts' pictures: downloaded once and kept as PNG files in the folder that also caches the lists.
struct AdvertPictures {
    static constexpr std::string_view kCacheFolder = "HouseAds";
    /// The game ships no promotion list: a list, as cached or downloaded, takes the megabyte that is the least limit
    /// of outside input, and at most 16 times the four entries that a list is made for. Those past it are dropped.
    static constexpr std::size_t kListFileLimit = 1 << 20;
    static constexpr std::size_t kMostEntries = 64;
    /// A picture is downloaded in at most a megabyte; what is kept of it is written again as PNG, which may take
    /// more, so a kept one takes 16 times that.
    static constexpr std::size_t kPictureLimit = 1 << 20;
    static constexpr std::size_t kKeptPictureLimit = 16 << 20;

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
