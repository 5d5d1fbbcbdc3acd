/*
 * Checks how the player's age, region and answer to the consent form decide what advert requests
 * carry and when they may be sent. Age and region are put in place before the launch; the form, if
 * it is due, must be answered before a request goes out, and the provider's record of requests is
 * then compared with what was expected. A loopback server plays the region look-up with bad, good
 * or stalled answers. The last tests open the age page, which stores the age that the other rules
 * depend on.
 */
#include "ServicesTest.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/net/Network.h"
#include "platform/ui/Rect.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/consent/AgePage.h"
#include "services/consent/DWConsentForm.h"
#include "support/LoopbackServer.h"

namespace {

using enum AdvertContentRating;
using testing::SizeIs;

class Consent : public ServicesTest {
protected:
    // These are static and would keep their values from one test to the next. Clearing them in the
    // constructor puts it ahead of any launch.
    Consent() { DWConsentForm::downloadedEEALocation = DWConsentForm::isInEEAOrUnknown = false; }

    void LaunchInsideRegion() {
        Settings::Override("consent.insideRegion", "true");
        Launch();
    }
};

// One row of the table: age and region go in, and the rest is what must come out. Where the form
// is shown, the values are those after a refusal.
struct Player {
    int age;
    bool insideRegion;
    AdvertContentRating rating;
    bool childDirected;
    bool seesForm;  ///< And answers no.
    const char* npa;
};

// Supplies the names of the generated tests, such as 13Inside. They have to be unique and made of
// letters, digits and underscores, so nothing is put between the two parts.
void PrintTo(const Player& player, std::ostream* out) {
    *out << player.age << (player.insideRegion ? "Inside" : "Outside");
}

class ConsentByAge : public Consent, public testing::WithParamInterface<Player> {};

TEST_P(ConsentByAge, DecidesWhatEveryRequestCarries) {
    const Player& player = GetParam();
    Preferences::SetInt("PlayersAge", player.age);
    player.insideRegion ? LaunchInsideRegion() : Launch();
    Wait(1);
    ASSERT_EQ(DWConsentForm::showing, player.seesForm);
    if (player.seesForm) {
        // While the form is open, nothing may have been sent.
        EXPECT_THAT(Provider().Requests(), SizeIs(0));
        Tap("ConsentNo");
    }
    WaitForAdverts();

    EXPECT_EQ(EventCount("gdpr_acceptance"), 1);
    EXPECT_THAT(Provider().Requests(), SizeIs(3));
    for (const LocalAdverts::RequestRecord& record : Provider().Requests()) {
        EXPECT_EQ(record.configuration.maxContentRating, player.rating);
        EXPECT_EQ(record.configuration.childDirected, player.childDirected);
        EXPECT_EQ(record.request.extras.at("npa"), player.npa);
        // The cast to a string makes this compare text; two plain character pointers would compare
        // addresses.
        EXPECT_EQ(record.partnerConsent, player.npa == std::string("0"));
    }
}

// The ages sit on both sides of the limits: the rating changes between 6 and 7, and 12 is still
// child-directed while 13 is not. Inside the region, 12 gets no form and carries npa 1 at once; 13
// is asked and carries 1 after the refusal; 13 outside is not asked and carries 0.
INSTANTIATE_TEST_SUITE_P(, ConsentByAge,
                         testing::Values(Player{6, false, G, true, false, "1"}, Player{6, true, G, true, false, "1"},
                                         Player{7, false, PG, true, false, "1"}, Player{12, false, T, true, false, "1"},
                                         Player{12, true, T, true, false, "1"}, Player{13, false, T, false, false, "0"},
                                         Player{13, true, T, false, true, "1"},
                                         Player{18, false, MA, false, false, "0"},
                                         Player{18, true, MA, false, true, "1"}),
                         testing::PrintToStringParamName());

TEST_F(Consent, TheFormIsAskedForOnceAndNeverCoversARun) {
    LaunchInsideRegion();
    Step(2);
    // Taken once the form has had two steps to appear. An unchanged count a second later, back key
    // included, shows that it was not opened again.
    const int screenViews = EventCount("screen_view");
    Wait(1);
    PressBack();
    EXPECT_TRUE(DWConsentForm::showing);
    EXPECT_FALSE(MessageBox::IsShowingDialog());
    EXPECT_EQ(EventCount("screen_view"), screenViews);

    // Forces the state of a run that has begun without starting one; the form must then give way
    // within two steps.
    csNurlaRun::Instance->m_GamePlayer->currentPlayerState = PlayerState::SuperBoost;
    Step(2);
    EXPECT_FALSE(DWConsentForm::showing);
}

TEST_F(Consent, WithdrawnConsentReachesRequestsThatAreLoadedAgain) {
    Provider().SetBehaviour(AdvertKind::Banner, Behaviour::NoFill);
    Launch();
    WaitForAdverts();
    const auto before = std::ssize(Provider().Requests());
    DWConsentForm::NoOnClick();
    // Leaves two requests to be made after the withdrawal: this one, and the repeat for the banner
    // that was not filled. Both must carry the new answer.
    Ads().StartRoutine(Ads().Interstitial().Load(false, 1));
    Wait(6);
    ASSERT_EQ(std::ssize(Provider().Requests()), before + 2);
    for (const int i : {0, 1}) EXPECT_EQ(Provider().Requests()[before + i].request.extras.at("npa"), "1");
}

TEST_F(Consent, TheRegionIsLookedUpWhileOnlineUntilAUsableAnswerComes) {
    LoopbackServer server;
    server.OnRequest("/getconfig/pubvendors", [count = 0](const LoopbackServer::Request&) mutable {
        const LoopbackServer::Answer answers[] = {
            {.status = 500}, {.body = "<html>"}, {.body = R"({"is_request_in_eea_or_unknown": true})"}};
        // The counter lives in the handler, and the index stops at 2: the first call gets the
        // error, the second a page that is not JSON, the third and any later one the usable
        // answer.
        return answers[std::min(count++, 2)];
    });
    Settings::Override("consent.server", server.Url());
    Network::SetReachability(NetworkReachability::NotReachable);
    Launch();
    Wait(3);
    EXPECT_EQ(Ads().AdsCreated(), MorvanixAdManager::CreationStatus::NotCreated);

    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(StepUntil([] { return DWConsentForm::showing; }));
    Wait(3);
    // Three seconds after the usable answer there are still three requests, so the look-up has
    // stopped.
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_TRUE(TookError("HTTP status 500"));
}

TEST_F(Consent, ASlowLookUpIsNotJoinedByOthers) {
    LoopbackServer server;
    // The request is accepted but not answered, so it stays open during the ten seconds in which
    // no second one may join it.
    server.On("/getconfig/pubvendors", {.stalls = true});
    Settings::Override("consent.server", server.Url());
    Launch();
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    Wait(10);
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

class AgePicker : public Consent {
protected:
    void Open(const char* remotePage, DateTime now = FirstDay()) {
        // Without this key the age counts as not yet given, which is what brings up the page. The
        // remote value selects its variant, and the wait lets it appear before it is searched for.
        Preferences::DeleteKey("HasSetAge");
        RemoteConfig::Override("AgePage", remotePage);
        Launch(now);
        Wait(1);
        page = Scene::FindComponent<AgePage>();
    }

    Ref<AgePage> page;
};

TEST_F(AgePicker, ABirthdayInThisMonthHasNotComeYet) {
    Open("0");
    EXPECT_EQ(EventCount("gdpr_acceptance"), 1) << "once, not in every frame of the wait";
    // For a birth in 2000, seen from March 2026, February gives 26, while March and April give 25:
    // with no day set, a birthday in the present month counts as still to come.
    for (const auto& [month, age] : {std::pair(2, 26), std::pair(3, 25), std::pair(4, 25)}) {
        page->YearSelected = 2000;
        page->MonthSelected = month;
        page->OkayButtonPressed();
        EXPECT_EQ(Preferences::GetInt("PlayersAge"), age);
    }
}

TEST_F(AgePicker, ThePageOfAgesStoresTheAgeThatItShows) {
    // January is the hard case: by the rule of the test above, no birth month lies before it, so
    // 23 turned into the birth year 2003 and back would come out as 22.
    Open("2", DateTime(2026, 1, 10));
    Tap("23");
    Tap("Okay");
    EXPECT_EQ(Preferences::GetInt("PlayersAge"), 23);
}

class EveryAgePicker : public AgePicker, public testing::WithParamInterface<const char*> {};

TEST_P(EveryAgePicker, LettingGoOfTheListChoosesTheRowInItsFrame) {
    Open(GetParam());
    for (const int year : {1900, 2003, 2004, 2019}) {
        page->YearSelected = year;
        // Gives the list time to move to the year before the choice is cleared.
        Wait(1);
        // With the choice cleared, the year can come back only from where the list stands.
        page->YearSelected = AgePage::kNoYear;
        page->EndDragging(false);
        EXPECT_EQ(page->YearSelected, year);

        const Vec2 frame = ui::Rect::Of(*page->YearSelectedIcon).ScreenBounds().Center();
        // What lies under the middle of the frame must be the same row. A page that shows ages
        // names it by age, so 2003 is looked for as 23.
        EXPECT_EQ(ui::HitTest(frame)->Name(), std::to_string(page->ShowAge ? 2026 - year : year));
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryAgePicker, testing::Values("0", "1", "2"));

}  // namespace
