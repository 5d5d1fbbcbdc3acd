#include "services/promotion/AdvertPictures.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/net/Fetch.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/text/Md5.h"

namespace {

constexpr int kMaxDownloadAttempts = 3;
/// Pixels. Anything smaller is a server's stand-in for a missing picture.
constexpr int kSmallestSide = 21;
constexpr std::size_t kLongestPlainName = 200;
/// Pictures come only from the host of this server, and not at all while it is unset.
constexpr const char* kServerSetting = "promotion.server";

bool IsPlainName(std::string_view name) {
    return name.size() <= kLongestPlainName &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

}  // namespace

std::filesystem::path AdvertPictures::PathOf(const DWHouseAd& advert) {
    const std::string stem = IsPlainName(advert.slotId) ? advert.slotId : Md5Hex(advert.slotId);
    return Files::Resolve(kCacheFolder) / fmt::format("{}{}.png", stem, advert.updateTime);
}

bool AdvertPictures::IsWanted(const DWHouseAd& advert) {
    return advert.active && !advert.image && advert.failedDownloads < kMaxDownloadAttempts &&
           !Settings::Text(kServerSetting).empty();
}

std::shared_ptr<Texture> AdvertPictures::GetLocalImage(const std::filesystem::path& file) const {
    const std::optional<std::string> bytes = Files::ReadAtMost(file, kKeptPictureLimit);
    if (!bytes) return nullptr;
    std::optional<Bitmap> picture = Bitmap::Decode(*bytes);
    if (picture && std::min(picture->width, picture->height) >= kSmallestSide) {
        return std::make_shared<Texture>(std::move(*picture));
    }
    Log::Error("{}{}", loadError, file.string());
    return nullptr;
}

Routine AdvertPictures::Download(DWHouseAdPtr advert) const {
    const std::string host = Url::Host(advert->imageURL);
    if (host.empty() || host != Url::Host(Settings::Text(kServerSetting))) {
        advert->failedDownloads = kMaxDownloadAttempts;
        co_return Log::Error("{}a picture from another host than the promotion server's is not fetched", downloadError);
    }
    HttpResponse response;
    HttpRequest request = HttpRequest::Get(advert->imageURL);
    request.maxAnswerBytes = kPictureLimit;
    co_await Fetch(request, response);
    std::optional<Bitmap> picture = response.Failed() ? std::nullopt : Bitmap::Decode(response.body);
    if (!picture) {
        ++advert->failedDownloads;
        co_return Log::Error("{}{}", downloadError, response.Failed() ? response.error : "it is no picture");
    }
    Files::Write(PathOf(*advert), picture->EncodePng());
    advert->image = std::make_shared<Texture>(std::move(*picture));
}
