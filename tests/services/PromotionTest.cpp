/*
 * Tests the house adverts and the list of other games against a server on this machine. The base
 * fixture points the settings at that server and gives it a picture; the two derived fixtures add
 * a Download that serves a list, asks for it and steps frames until the work is done. Results are
 * judged from outside: requests counted by the server, files in the cache folder, log lines and
 * the addresses opened. Cache files must be written before the screen is created or the cache is
 * loaded.
 */
#include <gmock/gmock.h>

#include "platform/config/Settings.h"
#include "platform/device/DateTime.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "services/promotion/AdvertPictures.h"
#include "services/promotion/DWAdRenderer.h"
#include "services/promotion/DWHouseAdManager.h"
#include "services/promotion/MorvanixMoreGamesManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Promotion : public EngineTest {
protected:
    Promotion() {
        // The server exists by now, as members are built before the constructor's body. The body
        // in turn runs before a derived fixture asks for its manager, which therefore finds these
        // settings in place.
        Settings::Override("promotion.server", server.Url());
        Settings::Override("app.packageId", "own.game");
        // The width of 21 matters later, where it tells a fetched picture from one that was
        // already on disk.
        server.On("/picture", {.body = Bitmap(21, 21).EncodePng()});
    }

    LoopbackServer server;
};

class HouseAdverts : public Promotion {
protected:
    static constexpr const char* kListPath = "/ad/56.json/true/true";

    // The texts go into the XML as they are, so a caller has to escape an ampersand itself.
    std::string Ad(std::string_view slot, std::string_view package = "other", int stamp = 1,
                   std::string_view picture = "/picture") const {
        return fmt::format(R"(<ad slotid="{}" adurl="{}" updatetime="{}" imgurl="{}" active="1"/>)", slot, package,
                           stamp, server.Url(picture));
    }

    /// Downloads the list, and then whatever pictures it will.
    void Download(std::string_view ads) {
        server.On(kListPath, {.body = fmt::format("<list><container>{}</container></list>", ads)});
        // True fetches at once, without regard to the time of the last update.
        manager.GetXMLFromServer(true);
        int idleFrames = 0;
        // Pictures follow the list, and the manager can be idle for a moment in between. The count
        // goes back to 0 with each busy frame, so three idle frames in a row are needed.
        ASSERT_TRUE(StepUntil([&] { return (idleFrames = manager.IsBusy() ? 0 : idleFrames + 1) > 2; }));
    }

    DWHouseAdManager& manager = *DWHouseAdManager::Instance();
};

TEST_F(HouseAdverts, ASlotServesItsMatchesLastFirstAndANewListReplacesOnlyWhatChanged) {
    // Three of the four names contain "death". Taken from the last to the first they give C, B and
    // A, and then C again.
    Download(Ad("death", "A") + Ad("shop") + Ad("deathBig", "B") + Ad("menu_death", "C"));
    const auto serve = [&](int count) {
        std::string packages;
        for (int i = 0; i < count; ++i) packages += manager.GetAdFromSlot("death")->adURL;
        return packages;
    };
    EXPECT_EQ(serve(4), "CBAC");
    // The match heeds upper and lower case.
    EXPECT_FALSE(manager.GetAdFromSlot("Death"));
    // The file's name is the slot followed by the stamp.
    EXPECT_TRUE(Files::Exists("HouseAds/shop1.png"));

    // "death" has a new stamp and changes from A to X. "deathBig" keeps stamp 1, so Y is ignored
    // and B stays; "menu_death" is not in the list and stays as well. Serving starts over from the
    // last match.
    Download(Ad("death", "X", 2) + Ad("deathBig", "Y"));
    EXPECT_EQ(serve(3), "CBX");
    // Four pictures for the first list and one for the changed entry.
    EXPECT_EQ(server.Count("/picture"), 5);
}

TEST_F(HouseAdverts, TheListIsFetchedAgainAfterAnHour) {
    // At 59 minutes the list is still fresh, at exactly 60 it is due. The server's count runs on
    // through both turns, hence 0 and then 1.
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
    // The first is cut off in the middle; the second is sound XML whose stamp is no number. Both
    // must leave the cache file as it was, to the byte.
    for (const char* ads : {"<ad slotid='cut", "<ad slotid='bad' updatetime='soon'/>"}) {
        Download(ads);
        EXPECT_TRUE(TookError("Xml Download Error"));
        EXPECT_EQ(Files::Read("HouseAds/advertCache.xml"), cache);
    }
    // A good list after the bad ones still works, and its entries join those kept.
    Download(Ad("later"));
    EXPECT_TRUE(manager.GetAdvertAtSlot("good"));
    EXPECT_TRUE(manager.GetAdvertAtSlot("later"));
}

TEST_F(HouseAdverts, ADamagedCacheIsKeptAsideAndShowsNothing) {
    // The first entry is complete, yet nothing is taken from a file that breaks off later.
    Files::Write("HouseAds/advertCache.xml", "<list><ad slotid='good'/><ad slotid='cut");
    manager.LoadXmlFromCache();
    EXPECT_TRUE(TookError("advertCache.xml is damaged"));
    EXPECT_TRUE(Files::Exists("HouseAds/advertCache.xml.damaged"));
    // With true, entries that are inactive or have no picture are found as well, so a null means
    // that there is no entry at all.
    EXPECT_FALSE(manager.GetAdvertAtSlot("good", true));
}

TEST_F(HouseAdverts, HostileEntriesNeitherLeaveTheCacheNorHoldUpTheRest) {
    server.On("/junk", {.body = "no picture"});
    // Lies where the picture of slot "thin" with stamp 1 is looked for, so the manager meets it
    // before any download.
    Files::Write("HouseAds/thin1.png", Bitmap(20, 300).EncodePng());
    const std::string absolute = (DataFolder() / "planted").string();
    // The broken entry comes first, to show that those behind it still get their turn.
    Download(Ad("broken", "a", 1, "/junk") + Ad("../escaped", "x&amp;referrer=y") + Ad(absolute) + Ad("thin"));

    EXPECT_TRUE(TookError("Image Download error"));
    // A picture that cannot be read is asked for three times and then given up.
    EXPECT_EQ(server.Count("/junk"), 3);
    EXPECT_FALSE(Files::Exists("escaped1.png"));
    EXPECT_FALSE(Files::Exists("planted1.png"));
    // The list's own file and a picture for each entry but the broken one: names with a path in
    // them end up inside this folder.
    EXPECT_THAT(Files::List("HouseAds"), SizeIs(4));
    EXPECT_TRUE(TookError("Error loading image"));
    // The kept picture was 20 wide, so 21 means that it was refused and fetched anew.
    EXPECT_EQ(manager.GetAdvertAtSlot("thin")->image->Width(), 21);

    manager.GetAdvertAtSlot("escaped")->AdvertPressed();
    // The XML reader turns the entity into a plain ampersand, which is then escaped again for the
    // address. The whole text stays the value of "id" and adds no parameter.
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=x%26referrer%3Dy"));
}

TEST_F(HouseAdverts, AListKeepsSixtyFourAdvertsAndAMegabyte) {
    for (const std::size_t count : {AdvertPictures::kMostEntries, AdvertPictures::kMostEntries + 1}) {
        std::string ads;
        for (std::size_t ad = 0; ad < count; ++ad) {
            ads += fmt::format(R"(<ad slotid="slot{}" adurl="other" updatetime="1" imgurl="" active="0"/>)", ad);
        }
        Download(ads);
        // Slots count from 0, so "slot63" is the 64th entry and "slot64" the first one too many.
        // The log line below comes from the second turn alone.
        EXPECT_NE(manager.GetAdvertAtSlot("slot63", true), nullptr);
        EXPECT_EQ(manager.GetAdvertAtSlot("slot64", true), nullptr);
    }
    EXPECT_EQ(CountLogged("only the first 64 adverts"), 1);

    for (const std::size_t size : {AdvertPictures::kListFileLimit, AdvertPictures::kListFileLimit + 1}) {
        std::string list =
            R"(<list><container><ad slotid="cached" adurl="a" updatetime="1" active="0"/></container></list>)";
        // Spaces after the end leave the XML valid, so the size alone decides. The smaller size
        // must go first, because the file set aside in the other turn stays there.
        list.resize(size, ' ');
        Files::Write("HouseAds/advertCache.xml", list);
        manager.LoadXmlFromCache();
        EXPECT_EQ(Files::Exists("HouseAds/advertCache.xml.damaged"), size > AdvertPictures::kListFileLimit);
    }
    EXPECT_TRUE(TookError("larger than 1048576 bytes"));
}

TEST_F(HouseAdverts, ARendererSkipsThisGameAndFallsBackOnItsDefaultPage) {
    SceneObject& board = Spawn(R"(<object><MeshRenderer/>
        <DWAdRenderer slotName="death" defaultLocationAndroid="fallback"/></object>)");
    board.Get<DWAdRenderer>()->Click();

    // Matches are served last first, so this game's own entry would come up before the other if it
    // were not skipped.
    Download(Ad("death1", "other.game") + Ad("death2", "own.game"));
    // Switching the object off and on makes the renderer choose its advert again.
    board.SetActive(false);
    board.SetActive(true);
    board.Get<DWAdRenderer>()->Click();
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=fallback", "market://details?id=other.game"));
    EXPECT_EQ(board.Get<MeshRenderer>()->material->texture, manager.GetAdvertAtSlot("death1")->image);
}

class MoreGames : public Promotion {
protected:
    static constexpr const char* kCache = "HouseAds/moreGames.json";

    // The name is also the package, so an opened address tells which entry was pressed.
    std::string List(const std::vector<std::string>& names) const {
        JsonNode slots = JsonNode::Array();
        for (const std::string& name : names) {
            JsonNode slot;
            slots.Add(
                slot.Set("slotid", name).Set("adurl", name).Set("active", true).Set("imgurl", server.Url("/picture")));
        }
        return JsonNode().Set("slots", slots).ToString();
    }

    // Creating the screen reads the cache, so a test writes its list before this call.
    void CreateScreen() {
        SceneObject& canvas = Spawn(R"(<object><include file="Interface/Kit.xml"/><Canvas/>
            <include file="Screens/MoreGames.xml"/></object>)");
        screen = canvas.GetInChildren<Morvanix::MorvanixMoreGamesManager>();
    }

    void Download(std::string body) {
        server.On("/ad/68.json", {.body = std::move(body)});
        screen->GetMoreGames(true);
        // The list and the picture are fetched one after the other, and both have to be over.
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
    // This game's own entry comes first and is left out, so "first" moves up to the featured
    // place.
    Files::Write(kCache, List({"own.game", "first", "second", "third"}));
    CreateScreen();
    ASSERT_TRUE(StepUntil([&] { return !screen->isDownloadingImg; }));
    EXPECT_THAT(Entries(), ElementsAre("FeaturedGame", "ListedGame", "ListedGame"));
    // Three pictures are missing, but one visit fetches a single one.
    EXPECT_EQ(server.Count("/picture"), 1);

    screen->Show();
    Step();
    EXPECT_THAT(ui::VisibleTexts(), Contains("first"));
    ui::FindButton("first").value().button->Invoke();
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=first"));
}

TEST_F(MoreGames, PicturesComeOnlyFromThePromotionServersHost) {
    // One picture is fetched at a time, so those from elsewhere come first.
    const auto entry = [](std::string_view name, const std::string& picture) {
        return JsonNode().Set("slotid", name).Set("adurl", name).Set("active", true).Set("imgurl", picture);
    };
    // The same port under another host name. The comparison is by name, so this counts as
    // elsewhere although it leads to the same machine.
    const std::string otherHost = "http://localhost:" + server.Url().substr(server.Url().rfind(':') + 1);
    Files::Write(kCache, JsonNode()
                             .Set("slots", JsonNode::Array()
                                               .Add(entry("far", otherHost + "/far"))
                                               .Add(entry("sly", server.Url("@localhost/sly")))
                                               .Add(entry("near", server.Url("/picture"))))
                             .ToString());
    // Both answers are good pictures, so nothing but the check of the host keeps them away.
    server.On("/far", {.body = Bitmap(21, 21).EncodePng()});
    server.On("/sly", {.body = Bitmap(21, 21).EncodePng()});
    CreateScreen();
    ASSERT_TRUE(StepUntil([&] { return !screen->isDownloadingImg && screen->adverts.size() == 3; }));
    Wait(3);
    // The refused entries did not use up the one fetch, which went to the third.
    EXPECT_EQ(server.Count("/picture"), 1);
    EXPECT_EQ(server.Count("/far") + server.Count("/sly"), 0);
    EXPECT_TRUE(TookError("another host"));
}

TEST_F(MoreGames, TheListKeepsSixtyFourGamesNamesOfTheLongestShownAndAMegabyte) {
    const std::string longest(Strings::kLongestShownName, 'n');
    // 256 characters are shown and 257 are not; "c" follows the refused name.
    Files::Write(kCache, List({longest, longest + 'n', "c"}));
    CreateScreen();
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains(longest + 'n')));
    EXPECT_EQ(CountLogged("a name longer than 256 characters is not shown"), 1);
    for (const std::size_t games : {AdvertPictures::kMostEntries, AdvertPictures::kMostEntries + 1}) {
        std::vector<std::string> names;
        for (std::size_t game = 0; game < games; ++game) names.push_back(std::to_string(game));
        Download(List(names));
        EXPECT_THAT(Entries(), SizeIs(AdvertPictures::kMostEntries));
    }
    // The full list of 64 logs nothing; the list of 65 accounts for the line.
    EXPECT_EQ(CountLogged("only the first 64 games"), 1);

    for (const std::size_t size : {AdvertPictures::kListFileLimit, AdvertPictures::kListFileLimit + 1}) {
        std::string list = List({"a"});
        // Padding with spaces keeps the JSON valid, as with the advert list, and the size at the
        // limit again goes first.
        list.resize(size, ' ');
        Files::Write(kCache, list);
        screen->GetMoreGames(false);
        EXPECT_EQ(Files::Exists(std::string(kCache) + ".damaged"), size > AdvertPictures::kListFileLimit);
    }
    EXPECT_TRUE(TookError("larger than 1048576 bytes"));
}

TEST_F(MoreGames, APictureTakesAMegabyteAndAKeptOneSixteen) {
    // Zeros after the end of the PNG do not disturb its decoding, so a picture of any size can be
    // made from a small one.
    const auto padded = [](std::size_t size) {
        std::string picture = Bitmap(21, 21).EncodePng();
        picture.resize(size, '\0');
        return picture;
    };
    DWHouseAd kept;
    kept.slotId = "kept";
    // A picture already on disk may have 16777216 bytes, far more than one that is fetched.
    for (const std::size_t size : {AdvertPictures::kKeptPictureLimit, AdvertPictures::kKeptPictureLimit + 1}) {
        Files::Write(AdvertPictures::PathOf(kept), padded(size));
        const AdvertPictures pictures{"load: ", "download: "};
        EXPECT_EQ(pictures.GetLocalImage(AdvertPictures::PathOf(kept)) != nullptr,
                  size == AdvertPictures::kKeptPictureLimit);
    }
    EXPECT_TRUE(TookError("larger than 16777216 bytes"));

    // A screen fetches one picture.
    for (const std::size_t size : {AdvertPictures::kPictureLimit + 1, AdvertPictures::kPictureLimit}) {
        server.On("/picture", {.body = padded(size)});
        // The size is part of the name, so the second screen cannot find a picture kept for the
        // first.
        Files::Write(kCache, List({fmt::format("game{}", size)}));
        CreateScreen();
        ASSERT_TRUE(StepUntil([&] { return !screen->isDownloadingImg; }));
        EXPECT_EQ(screen->adverts.at(0)->image != nullptr, size == AdvertPictures::kPictureLimit) << size;
    }
    EXPECT_TRUE(TookError("The answer is too large"));
}

TEST_F(MoreGames, ADownloadReplacesTheEntriesUnlessItIsMalformed) {
    Files::Write(kCache, "not JSON");
    CreateScreen();
    EXPECT_TRUE(screen->emptyNotice->IsActive());
    EXPECT_TRUE(TookError("moreGames.json is damaged"));
    EXPECT_EQ(Files::Read(std::string(kCache) + ".damaged"), "not JSON");
    // Three entries and then two: a count of 2 shows that the list was replaced and not added to.
    Download(List({"a", "b", "c"}));
    Download(List({"a", "b"}));
    EXPECT_THAT(Entries(), SizeIs(2));
    EXPECT_FALSE(screen->emptyNotice->IsActive());

    Download("<html>");
    EXPECT_TRUE(TookError("no JSON object"));
    // An answer that is no JSON leaves both the cache file and the entries on the screen alone.
    EXPECT_EQ(Files::Read(kCache), List({"a", "b"}));
    EXPECT_THAT(Entries(), SizeIs(2));

    // A valid object without slots is an empty list and not a fault, so it does clear the entries.
    Download("{}");
    EXPECT_THAT(Entries(), IsEmpty());
}

}  // namespace
