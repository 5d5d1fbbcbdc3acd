#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "services/promotion/DWHouseAdSlot.h"

/// Keeps the list of house adverts: fetches it as XML, caches it, fetches its pictures one at a time and groups the
/// adverts into slots. Nothing is fetched until GetXMLFromServer is called.
class DWHouseAdManager : public Component {
public:
    /// The list's address on each platform; the desktop ones have none of their own.
    struct HouseAdUrls {
        static constexpr std::string_view Linux = "";
        static constexpr std::string_view Windows8 = "";
        static std::string Android();
        static std::string GetUrlForCurrentPlatform() { return Android(); }
    };

    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;

    /// Made on first use; outlives scenes.
    static DWHouseAdManager* Instance();

    /// Loads the cache, then downloads the list if it is stale or `force` is set.
    void GetXMLFromServer(bool force);
    void LoadXmlFromCache();
    static bool RequiresXmlUpdate();
    bool IsBusy() const { return m_IsDownloadingNewXML || m_IsDownloadingImage; }

    /// The adverts whose slot id contains `slot`, the last first. The very first slot asked for is empty unless a
    /// download has finished.
    std::shared_ptr<DWHouseAdSlot> GetAdsWithSlotID(const std::string& slot);
    DWHouseAdPtr GetAdFromSlot(const std::string& slot) { return GetAdsWithSlotID(slot)->GetNextAdvert(); }
    /// The first match, without rotation.
    DWHouseAdPtr GetAdvertAtSlot(std::string_view slot, bool allowNullImage = false) const;

    std::vector<std::function<void()>> advertDataUpdated;
    std::vector<std::function<void(const std::string& slotId)>> advertImageDownloaded;
    std::function<void()> OnAdsFetched;  ///< A list download has ended, well or not.
    bool downloaded = false;             ///< One has succeeded since the app started.

protected:
    virtual void AdvertDataUpdated();
    virtual void AdvertImageDownloaded(const std::string& slotId);

private:
    void EveryFrame() override;

    void ParseXmlFile();
    void Merge(DWHouseAd advert);
    Routine DownloadXmlFromServer();
    Routine DownloadXML(std::string xmlURL);
    Routine DownloadImageForAdvert(DWHouseAdPtr advert);

    static inline Ref<DWHouseAdManager> m_Instance;

    std::vector<DWHouseAdPtr> m_AdvertList;  ///< At most one for each slot id.
    std::string m_XmlSrc;
    bool m_IsDownloadingNewXML = false;
    bool m_IsDownloadingImage = false;
    std::optional<std::vector<std::shared_ptr<DWHouseAdSlot>>> m_AdSlots;
};
