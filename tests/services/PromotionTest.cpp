#include <gmock/gmock.h>

#include "platform/config/Settings.h"
#include "platform/device/DateTime.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/JsonNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "services/promotion/DWAdRenderer.h"
#include "services/promotion/DWHouseAdManager.h"
#include "services/promotion/MorvanixMoreGamesManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Promotion : public EngineTest {
protected:
    Promotion() {
        Settings::Override("promotion.server", server.Url());
        Settings::Override("app.packageId", "own.game");
        server.On("/picture", {.body = Bitmap(21, 21).EncodePng()});
    }

    LoopbackServer server;
};

class HouseAdverts : public Promotion {
protected:
    static constexpr const char* kListPath = "/ad/56.json/true/true";

    std::string Ad(std::string_view slot, std::string_view package = "other", int stamp = 1,
                   std::string_view picture = "/picture") const {
        return fmt::format(R"(<ad slotid="{}" adurl="{}" updatetime="{}" imgurl="{}" active="1"/>)", slot, package,
                           stamp, server.Url(picture));
    }

    /// Downloads the list, and then whatever pictures it will.
    void Download(std::string_view ads) {
        server.On(kListPath, {.body = fmt::format("<list><container>{}</container></list>", ads)});
        manager.GetXMLFromServer(true);
        int idleFrames = 0;
        ASSERT_TRUE(StepUntil([&] { return (idleFrames = manager.IsBusy() ? 0 : idleFrames + 1) > 2; }));
    }

    DWHouseAdManager& manager = *DWHouseAdManager::Instance();
};

TEST_F(HouseAdverts, ASlotServesItsMatchesLastFirstAndANewListReplacesOnlyWhatChanged) {
    Download(Ad("death", "A") + Ad("shop") + Ad("deathBig", "B") + Ad("menu_death", "C"));
    const auto serve = [&](int count) {
        std::string packages;
        for (int i = 0; i < count; ++i) packages += manager.GetAdFromSlot("death")->adURL;
        return packages;
    };
    EXPECT_EQ(serve(4), "CBAC");
    EXPECT_FALSE(manager.GetAdFromSlot("Death"));
    EXPECT_TRUE(Files::Exists("HouseAds/shop1.png"));

    Download(Ad("death", "X", 2) + Ad("deathBig", "Y"));
    EXPECT_EQ(serve(3), "CBX");
    EXPECT_EQ(server.Count("/picture"), 5);
}

TEST_F(HouseAdverts, TheListIsFetchedAgainAfterAnHour) {
    for (const auto& [minutes, requests] : {std::pair(59, 0), std::pair(60, 1)}) {
        Preferences::SetString("TimeOfLastAdvertUpdate", DateTime::Now().AddMinutes(-minutes).ToString());
        server.On(kListPath, {.body = "<list/>"});
        manager.GetXMLFromServer(false);
        ASSERT_TRUE(StepUntil([&] { return !manager.IsBusy(); }));
        EXPECT_EQ(server.Count(kListPath), requests);
    }
}

TEST_F(HouseAdverts, AMalformedListKeepsTheGoodCacheAndStopsNothing) {
    Download(Ad("good"));
    const auto cache = Files::Read("HouseAds/advertCache.xml");
    for (const char* ads : {"<ad slotid='cut", "<ad slotid='bad' updatetime='soon'/>"}) {
        Download(ads);
        EXPECT_TRUE(TookError("Xml Download Error"));
        EXPECT_EQ(Files::Read("HouseAds/advertCache.xml"), cache);
    }
    Download(Ad("later"));
    EXPECT_TRUE(manager.GetAdvertAtSlot("good"));
    EXPECT_TRUE(manager.GetAdvertAtSlot("later"));
}

TEST_F(HouseAdverts, ADamagedCacheIsKeptAsideAndShowsNothing) {
    Files::Write("HouseAds/advertCache.xml", "<list><ad slotid='good'/><ad slotid='cut");
    manager.LoadXmlFromCache();
    EXPECT_TRUE(TookError("advertCache.xml is damaged"));
    EXPECT_TRUE(Files::Exists("HouseAds/advertCache.xml.damaged"));
    EXPECT_FALSE(manager.GetAdvertAtSlot("good", true));
}

TEST_F(HouseAdverts, HostileEntriesNeitherLeaveTheCacheNorHoldUpTheRest) {
    server.On("/junk", {.body = "no picture"});
    Files::Write("HouseAds/thin1.png", Bitmap(20, 300).EncodePng());
    const std::string absolute = (DataFolder() / "planted").string();
    Download(Ad("broken", "a", 1, "/junk") + Ad("../escaped", "x&amp;referrer=y") + Ad(absolute) + Ad("thin"));

    EXPECT_TRUE(TookError("Image Download error"));
    EXPECT_EQ(server.Count("/junk"), 3);
    EXPECT_FALSE(Files::Exists("escaped1.png"));
    EXPECT_FALSE(Files::Exists("planted1.png"));
    EXPECT_THAT(Files::List("HouseAds"), SizeIs(4));
    EXPECT_TRUE(TookError("Error loading image"));
    EXPECT_EQ(manager.GetAdvertAtSlot("thin")->image->Width(), 21);

    manager.GetAdvertAtSlot("escaped")->AdvertPressed();
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=x%26referrer%3Dy"));
}

TEST_F(HouseAdverts, ARendererSkipsThisGameAndFallsBackOnItsDefaultPage) {
    SceneObject& board = Spawn(R"(<object><MeshRenderer/>
        <DWAdRenderer slotName="death" defaultLocationAndroid="fallback"/></object>)");
    board.Get<DWAdRenderer>()->Click();

    Download(Ad("death1", "other.game") + Ad("death2", "own.game"));
    board.SetActive(false);
    board.SetActive(true);
    board.Get<DWAdRenderer>()->Click();
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=fallback", "market://details?id=other.game"));
    EXPECT_EQ(board.Get<MeshRenderer>()->material->texture, manager.GetAdvertAtSlot("death1")->image);
}

class MoreGames : public Promotion {
protected:
    static constexpr const char* kCache = "HouseAds/moreGames.json";

    std::string List(const std::vector<std::string>& names) const {
        JsonNode slots = JsonNode::Array();
        for (const std::string& name : names) {
            JsonNode slot;
            slots.Add(
                slot.Set("slotid", name).Set("adurl", name).Set("active", true).Set("imgurl", server.Url("/picture")));
        }
        return JsonNode().Set("slots", slots).ToString();
    }

    void CreateScreen() {
        SceneObject& canvas = Spawn(R"(<object><include file="Interface/Kit.xml"/><Canvas/>
            <include file="Screens/MoreGames.xml"/></object>)");
        screen = canvas.GetInChildren<Morvanix::MorvanixMoreGamesManager>();
    }

    void Download(std::string body) {
        server.On("/ad/68.json", {.body = std::move(body)});
        screen->GetMoreGames(true);
        ASSERT_TRUE(StepUntil([&] { return !screen->isDownloadingNew && !screen->isDownloadingImg; }));
        Step();
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const SceneObject* entry : screen->adParent->Children()) names.push_back(entry->Name());
        return names;
    }

    Ref<Morvanix::MorvanixMoreGamesManager> screen;
};

TEST_F(MoreGames, ListsTheCachedGamesButThisOneAndFetchesOneMissingPicture) {
    Files::Write(kCache, List({"own.game", "first", "second", "third"}));
    CreateScreen();
    ASSERT_TRUE(StepUntil([&] { return !screen->isDownloadingImg; }));
    EXPECT_THAT(Entries(), ElementsAre("FeaturedGame", "ListedGame", "ListedGame"));
    EXPECT_EQ(server.Count("/picture"), 1);

    screen->Show();
    Step();
    EXPECT_THAT(ui::VisibleTexts(), Contains("first"));
    ui::FindButton("first").value().button->Invoke();
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=first"));
}

TEST_F(MoreGames, ADownloadReplacesTheEntriesUnlessItIsMalformed) {
    Files::Write(kCache, "not JSON");
    CreateScreen();
    EXPECT_TRUE(screen->emptyNotice->IsActive());
    EXPECT_TRUE(TookError("moreGames.json is damaged"));
    EXPECT_EQ(Files::Read(std::string(kCache) + ".damaged"), "not JSON");
    Download(List({"a", "b", "c"}));
    Download(List({"a", "b"}));
    EXPECT_THAT(Entries(), SizeIs(2));
    EXPECT_FALSE(screen->emptyNotice->IsActive());

    Download("<html>");
    EXPECT_TRUE(TookError("no JSON object"));
    EXPECT_EQ(Files::Read(kCache), List({"a", "b"}));
    EXPECT_THAT(Entries(), SizeIs(2));

    Download("{}");
    EXPECT_THAT(Entries(), IsEmpty());
}

}  // namespace
