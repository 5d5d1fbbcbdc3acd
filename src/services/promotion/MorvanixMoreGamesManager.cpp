/*
 * Turns a JSON list of games, from the cache file or a download, into the entries of a menu
 * screen. Both sources end up in adString, and SetUp rebuilds the entries from it only when the
 * text has changed. The cache is read on creation, so the screen can fill before any network
 * answer. Two flags let one list download and one picture download run at a time.
 */
#include "services/promotion/MorvanixMoreGamesManager.h"

#include "core/GameData.h"
#include "core/helpers/JsonHelper.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/net/Fetch.h"
#include "platform/net/Network.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "services/DWAppConstants.h"
#include "services/promotion/AdvertPictures.h"
#include "services/promotion/MorvanixMoreGamesRenderer.h"
#include "services/rewards/PayReward.h"

namespace Morvanix {
namespace {

constexpr AdvertPictures kPictures{"MVMGManager.GetLocalImage() - Error loading image: ", "Image Download Error: "};

/// An advert as the list's JSON carries it.
struct MVHouseAd : DWHouseAd {
    static MVHouseAd FromJson(const JsonNode& json) {
        MVHouseAd entry;
        entry.HD = json["hd"].AsBool();
        entry.active = json["active"].AsBool();
        entry.defaultAd = json["defaultad"].AsBool();
        entry.updateTime = json["updatetime"].AsInt();
        entry.x = json["x"].AsFloat();
        entry.y = json["y"].AsFloat();
        entry.slotId = json["slotid"].AsText();
        entry.adURL = json["adurl"].AsText();
        entry.imageURL = json["imgurl"].AsText();
        return entry;
    }
};

std::filesystem::path CacheFile() {
    return Files::Resolve(AdvertPictures::kCacheFolder) / "moreGames.json";
}

}  // namespace

REGISTER_COMPONENT(MorvanixMoreGamesManager);

void MorvanixMoreGamesManager::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(firstEntryTemplate);
    FIELD(entryTemplate);
    FIELD(adParent);
    FIELD(emptyNotice);
    FIELD(Back);
    FIELD(FreeCoins);
    FIELD(UpArrow);
    FIELD(DownArrow);
    FIELD(AmountOfFreeCoins);
}

void MorvanixMoreGamesManager::Show() {
    IMenu::Show();
    Analytics::LogEvent("Page_View", "More_Games", 0);
}

void MorvanixMoreGamesManager::BackButtonOnClick() {
    NMenuManager::Manager->PopMenu();
}

void MorvanixMoreGamesManager::FreeCoinsClicked() {
    // The exchange disables the button and reads its earlier state in one step, so a second call
    // finds false and returns before paying.
    if (!std::exchange(FreeCoins->interactable, false)) return;
    PayReward(Goods::Coins, AmountOfFreeCoins);
    Analytics::Earn("coins", AmountOfFreeCoins);
}

void MorvanixMoreGamesManager::GetMoreGames(bool force) {
    LoadFromCache();
    if (force) StartRoutine(DownloadFromServer());
}

// Each pass with a network rereads the cache and starts DownloadFromServer, which returns at once
// while an earlier attempt is still under way.
Routine MorvanixMoreGamesManager::PeriodicallyTryGettingJSON() {
    while (!downloadedJson) {
        if (Network::Reachable()) GetMoreGames(true);
        co_await GameData::waitFor1Second;
    }
}

void MorvanixMoreGamesManager::LoadFromCache() {
    // adString changes only when the cached text parses; with a missing or damaged file, a list
    // already in memory stays in use.
    if (const std::optional<std::string> cached = Files::ReadAtMost(CacheFile(), AdvertPictures::kListFileLimit)) {
        // A damaged cache is kept for a look, and the next download replaces it.
        JsonNode::Parse(*cached) ? void(adString = *cached)
                                 : void(Files::SetAside(CacheFile(), "it cannot be read as JSON"));
    }
    if (adString.empty()) return Log::Info("MVMGManager: JSON Cache Not Found");
    SetUp();
    // Runs on every load, even when SetUp found nothing new. The loop walks a copy, so a
    // subscriber that leads to SetUp, which clears adverts, cannot invalidate it.
    for (const DWHouseAdPtr& advert : std::vector(adverts)) AdvertImageDownloaded(advert->slotId);
}

void MorvanixMoreGamesManager::AdvertImageDownloaded(const std::string& slotId) {
    for (const auto& subscriber : std::vector(advertImageDownloaded)) subscriber(slotId);
}

void MorvanixMoreGamesManager::WhenCreated() {
    // Must be set before the cache is loaded, because SetUp compares each game with it to leave
    // this one out.
    packageName = DWAppConstants::AndroidPackageName();
    LoadFromCache();
}

void MorvanixMoreGamesManager::BeforeFirstFrame() {
    Back->onClick.Add(this, &MorvanixMoreGamesManager::BackButtonOnClick);
    FreeCoins->onClick.Add(this, &MorvanixMoreGamesManager::FreeCoinsClicked);
}

void MorvanixMoreGamesManager::SetUp() {
    // Without this test the repeated loads of PeriodicallyTryGettingJSON would destroy and rebuild
    // the same entries each time.
    if (adString == m_ShownList) return;
    m_ShownList = adString;
    for (SceneObject* entry : std::exchange(m_Entries, {})) Scene::Destroy(entry);
    adverts.clear();

    if (!JsonNode::Parse(adString)) Log::Warning("MVMGManager: {} is damaged", CacheFile().string());
    // When FromJson yields nothing the list counts as empty: the old entries are gone already and
    // the notice appears.
    auto games = JsonHelper::FromJson<MVHouseAd>(adString).value_or(std::vector<MVHouseAd>());
    if (games.size() > AdvertPictures::kMostEntries) {
        Log::Warning("MVMGManager: only the first {} games of the list are kept", AdvertPictures::kMostEntries);
        games.resize(AdvertPictures::kMostEntries);
    }
    // Counted after the cap but before this game is left out: five games with this one among them
    // give 5 here and four adverts.
    numberOfGames = static_cast<int>(games.size());
    bool longName = false;
    for (const MVHouseAd& game : games) {
        longName = longName || !Strings::FitsShownName(game.slotId);
        // Copies only the DWHouseAd part, which loses nothing since MVHouseAd adds no fields.
        if (game.adURL != packageName) AddEntry(std::make_shared<DWHouseAd>(game));
    }
    if (longName)
        Log::Warning("MVMGManager: a name longer than {} characters is not shown", Strings::kLongestShownName);
    if (emptyNotice) emptyNotice->SetActive(adverts.empty());
}

// The local picture is loaded before SetAdvert, as the renderer draws nothing without one. The
// advert joins the list last, because an empty list is what selects the first template; if this
// game heads the list, the second game gets that template.
void MorvanixMoreGamesManager::AddEntry(DWHouseAdPtr advert) {
    advert->image = kPictures.GetLocalImage(AdvertPictures::PathOf(*advert));
    StartRoutine(DownloadImageForAdvert(advert));
    SceneObject& entry = Scene::Instantiate(adverts.empty() ? *firstEntryTemplate : *entryTemplate, *adParent);
    entry.Get<MorvanixMoreGamesRenderer>()->SetAdvert(advert);
    m_Entries.emplace_back(&entry);
    adverts.push_back(std::move(advert));
}

Routine MorvanixMoreGamesManager::DownloadFromServer() {
    // Claimed before the wait, so calls made during the wait are turned away too.
    if (std::exchange(isDownloadingNew, true)) co_return;
    co_await GameData::waitFor2Seconds;
    const std::string address = Settings::Address("promotion.server", "/ad/68.json");
    co_await DownloadJSON(address);
    isDownloadingNew = false;
    // After a failed download adString still holds the earlier text, so SetUp sees no change and
    // the entries stay.
    adString.empty() ? Log::Error("JSON Source was empty! From link: {}", address) : SetUp();
}

Routine MorvanixMoreGamesManager::DownloadJSON(std::string address) {
    if (address.empty()) co_return Log::Error("MVMGManager: Json download string was empty");
    HttpResponse response;
    HttpRequest request = HttpRequest::Get(address);
    // The same limit as in LoadFromCache, so a list accepted here can be read back from the file.
    request.maxAnswerBytes = AdvertPictures::kListFileLimit;
    co_await Fetch(request, response);
    if (response.Failed()) co_return Log::Error("MVMGManager: {}", response.error);
    if (!JsonMapping::Parsed(response.body).IsObject()) co_return Log::Error("MVMGManager: the list is no JSON object");

    // Reached only with a usable answer, so a failure overwrites neither the text in memory nor
    // the cache. The flag ends the periodic attempts.
    downloadedJson = true;
    adString = std::move(response.body);
    Files::Write(CacheFile(), adString);
}

Routine MorvanixMoreGamesManager::DownloadImageForAdvert(DWHouseAdPtr advert) {
    // The order matters: an unwanted advert returns before the flag is touched, otherwise it would
    // leave the flag set with no download to clear it.
    if (!AdvertPictures::IsWanted(*advert) || std::exchange(isDownloadingImg, true)) co_return;
    co_await kPictures.Download(advert);
    isDownloadingImg = false;
}

}  // namespace Morvanix
