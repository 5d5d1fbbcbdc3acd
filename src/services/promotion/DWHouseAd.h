#pragma once

#include <memory>
#include <string>

class Texture;

/// One of the publisher's adverts for another of its games. Every text in it comes from a server.
struct DWHouseAd {
    /// Opens its store page.
    void AdvertPressed() const;

    bool HD = false;
    bool active = false;  ///< Only an active advert's picture is downloaded.
    bool defaultAd = false;
    int updateTime = 0;  ///< A version stamp.
    float x = 0;
    float y = 0;
    std::string slotId;
    std::string adURL;  ///< A package id in the store.
    std::string imageURL;
    std::shared_ptr<Texture> image;
    int failedDownloads = 0;  ///< Of its picture.
};

using DWHouseAdPtr = std::shared_ptr<DWHouseAd>;
