#include "services/promotion/DWHouseAdManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "platform/base/Log.h"
#include "platform/device/Moments.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/XmlNode.h"
#include "services/DWAppConstants.h"
#include "services/Persistent.h"
#include "services/promotion/AdvertPictures.h"

namespace {

constexpr std::string_view kUpdateTimeKey = "TimeOfLastAdvertUpdate";
/// The server wants it after the list's address, although that ends in the same.
constexpr std::string_view kListSuffix = "/true";
constexpr AdvertPictures kPictures{"DWHouseAdManager.GetLocalImage() - Error loading image: ",
                                   "Image Download error: "};

std::filesystem::path CacheFile() {
    return Files::Resolve(AdvertPictures::kCacheFolder) / "advertCache.xml";
}

/// None when one of its numbers is malformed.
std::optional<DWHouseAd> GetAdFromCurrentNode(const XmlNode& node) {
    const auto numberText = [&](std::string_view name) {
        return node.Attribute(name).empty() ? "0" : node.Attribute(name);
    };
    const std::optional<int> updateTime = Numbers::ParseInt(numberText("updatetime"));
    const std::optional<float> x = Numbers::ParseFloat(numberText("x"));
    const std::optional<float> y = Numbers::ParseFloat(numberText("y"));
    if (!updateTime || !x || !y) return std::nullopt;

    DWHouseAd advert;
    advert.HD = node.Attribute("hd") == "true";
    advert.active = node.Attribute("active") == "1";
    advert.updateTime = *updateTime;
    advert.x = *x;
    advert.y = *y;
    advert.slotId = node.Attribute("slotid");
    advert.adURL = node.Attribute("adurl");
    advert.imageURL = node.Attribute("imgurl");
    return advert;
}

struct AdvertList {
    std::vector<DWHouseAd> adverts;  ///< Those before the fault, if there is one.
    std::string fault;
    bool cut = false;  ///< It had more than AdvertPictures::kMostEntries.
};

AdvertList ReadList(std::string_view xml) {
    AdvertList list;
    const XmlNode document = XmlNode::Parse(xml, &list.fault).value_or(XmlNode());
    for (const XmlNode* node : document.Descendants("ad")) {
        if (list.adverts.size() == AdvertPictures::kMostEntries) {
            list.cut = true;
            break;
        }
        std::optional<DWHouseAd> advert = GetAdFromCurrentNode(*node);
        if (!advert) return {std::move(list.adverts), "an advert has a malformed number"};
        list.adverts.push_back(std::move(*advert));
    }
    return list;
}

void StoreRefresh(DateTime time) {
    Preferences::SetString(kUpdateTimeKey, time.ToString());
}

}  // namespace

std::string DWHouseAdManager::HouseAdUrls::Android() {
    return DWAppConstants::AndroidHouseAdLink();
}

DWHouseAdManager* DWHouseAdManager::Instance() {
    if (!m_Instance) m_Instance = &CreatePersistent<DWHouseAdManager>("DWHouseAdManager");
    return m_Instance;
}

void DWHouseAdManager::GetXMLFromServer(bool force) {
    LoadXmlFromCache();
    if (force || (RequiresXmlUpdate() && !HouseAdUrls::GetUrlForCurrentPlatform().empty())) {
        StartRoutine(DownloadXmlFromServer());
    }
}

void DWHouseAdManager::LoadXmlFromCache() {
    if (const std::optional<std::string> cached = Files::ReadAtMost(CacheFile(), AdvertPictures::kListFileLimit)) {
        // A damaged cache is kept for a look rather than shown in part, and the next download replaces it.
        const std::string fault = ReadList(*cached).fault;
        fault.empty() ? void(m_XmlSrc = *cached) : void(Files::SetAside(CacheFile(), fault));
    }
    if (m_XmlSrc.empty()) return Log::Info("DWHouseAdManager: XML Cache Not Found.");
    ParseXmlFile();
    AdvertDataUpdated();
    for (const DWHouseAdPtr& advert : std::vector(m_AdvertList)) {
        advert->image = kPictures.GetLocalImage(AdvertPictures::PathOf(*advert));
        AdvertImageDownloaded(advert->slotId);
    }
}

bool DWHouseAdManager::RequiresXmlUpdate() {
    const std::optional<DateTime> last = DateTime::Parse(Preferences::GetString(kUpdateTimeKey));
    if (!last) return true;
    const DateTime now = DateTime::Now();
    const DateTime since = Moments::Start(*last, now, "the house adverts' last refresh", StoreRefresh);
    return (now - since).TotalMinutes() >= MINUTES_BEFORE_XML_REFRESH;
}

std::shared_ptr<DWHouseAdSlot> DWHouseAdManager::GetAdsWithSlotID(const std::string& slot) {
    auto built = std::make_shared<DWHouseAdSlot>(slot);
    if (!m_AdSlots) {
        m_AdSlots.emplace();
        return built;
    }
    const auto stored = std::ranges::find(*m_AdSlots, slot, &DWHouseAdSlot::Name);
    if (stored != m_AdSlots->end()) return *stored;

    for (const DWHouseAdPtr& advert : m_AdvertList) {
        if (!Strings::Contains(advert->slotId, slot)) continue;
        if (advert->defaultAd) {
            built->DefaultAdvert = advert;
        } else {
            built->AddAdvert(advert);
        }
    }
    built->Reverse();
    return m_AdSlots->emplace_back(built);
}

DWHouseAdPtr DWHouseAdManager::GetAdvertAtSlot(std::string_view slot, bool allowNullImage) const {
    for (const DWHouseAdPtr& advert : m_AdvertList) {
        if (!Strings::Contains(advert->slotId, slot)) continue;
        if (advert->image || allowNullImage) return advert;
        Log::Info("DWHouseAdManager: DWHouseAd slot found for id '{}' but no image has downloaded yet.", slot);
        return nullptr;
    }
    Log::Info("DWHouseManager: Failed to find a matching DWHouseAd slot for Id '{}'.", slot);
    return nullptr;
}

void DWHouseAdManager::AdvertDataUpdated() {
    for (const auto& subscriber : std::vector(advertDataUpdated)) subscriber();
}

void DWHouseAdManager::AdvertImageDownloaded(const std::string& slotId) {
    for (const auto& subscriber : std::vector(advertImageDownloaded)) subscriber(slotId);
}

void DWHouseAdManager::EveryFrame() {
    if (IsBusy()) return;
    const auto wanted = std::ranges::find_if(
        m_AdvertList, [](const DWHouseAdPtr& advert) { return AdvertPictures::IsWanted(*advert); });
    if (wanted != m_AdvertList.end()) StartRoutine(DownloadImageForAdvert(*wanted));
}

void DWHouseAdManager::ParseXmlFile() {
    AdvertList list = ReadList(m_XmlSrc);
    if (!list.fault.empty()) Log::Error("DWHouseAdManager: {} is damaged: {}", CacheFile().string(), list.fault);
    if (list.cut) Log::Warning("DWHouseAdManager: only the first {} adverts are kept", AdvertPictures::kMostEntries);
    for (DWHouseAd& advert : list.adverts) Merge(std::move(advert));
}

void DWHouseAdManager::Merge(DWHouseAd advert) {
    const auto known = std::ranges::find(m_AdvertList, advert.slotId, &DWHouseAd::slotId);
    if (known == m_AdvertList.end()) {
        m_AdvertList.push_back(std::make_shared<DWHouseAd>(std::move(advert)));
    } else if ((*known)->updateTime != advert.updateTime) {
        *known = std::make_shared<DWHouseAd>(std::move(advert));
    }
}

Routine DWHouseAdManager::DownloadXmlFromServer() {
    if (std::exchange(m_IsDownloadingNewXML, true)) co_return;
    co_await GameData::waitFor2Seconds;

    const std::string address = HouseAdUrls::GetUrlForCurrentPlatform();
    Log::Info("HouseAdUrls.GetUrlForCurrentPlatform() = {}", address);
    const std::string xmlURL = address + std::string(kListSuffix);
    co_await DownloadXML(xmlURL);
    m_XmlSrc.empty() ? Log::Error("Advert XML source was empty! From link: {}", xmlURL) : ParseXmlFile();

    m_AdSlots.emplace();
    m_IsDownloadingNewXML = false;
    if (OnAdsFetched) OnAdsFetched();
}

Routine DWHouseAdManager::DownloadXML(std::string xmlURL) {
    if (xmlURL == kListSuffix) co_return Log::Error("DWHouseAdManager: Xml download string was empty");
    HttpResponse response;
    HttpRequest request = HttpRequest::Get(xmlURL);
    request.maxAnswerBytes = AdvertPictures::kListFileLimit;
    co_await Fetch(request, response);
    const std::string error = response.Failed() ? response.error : ReadList(response.body).fault;
    if (!error.empty()) co_return Log::Error("Xml Download Error({}): {}", xmlURL, error);

    m_XmlSrc = std::move(response.body);
    StoreRefresh(DateTime::Now());
    Preferences::Flush();
    downloaded = true;
    Files::Write(CacheFile(), m_XmlSrc);
    for (const DWHouseAdPtr& advert : m_AdvertList) advert->failedDownloads = 0;
    AdvertDataUpdated();
}

Routine DWHouseAdManager::DownloadImageForAdvert(DWHouseAdPtr advert) {
    advert->image = kPictures.GetLocalImage(AdvertPictures::PathOf(*advert));
    if (advert->image) co_return;

    m_IsDownloadingImage = true;
    co_await kPictures.Download(advert);
    m_IsDownloadingImage = false;
    if (advert->image) AdvertImageDownloaded(advert->slotId);
}
