/*
 * Finds out the player's region, then holds back the adverts until age and consent are settled. A
 * routine started on creation repeats the look-up until the region is known; from then on
 * EveryFrame asks SettleStatus, outside a run, whether the adverts may be created. SettleStatus
 * either decides by itself or opens the form, whose buttons lead to Answer. Answer does not start
 * the adverts: a later frame finds the stored answer and does so. The region is static and so
 * outlives the form, while the answers are kept in Preferences.
 */
#include "services/consent/DWConsentForm.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/input/Input.h"
#include "platform/net/Fetch.h"
#include "platform/net/Network.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "run/csNurlaRun.h"
#include "run/player/GamePlayer.h"
#include "services/PluginInterface.h"
#include "services/consent/AgeGate.h"

namespace {

// Values saved under these names are read back in later sessions; after a renaming, earlier
// answers would no longer be found.
constexpr std::string_view kPickedKey = "hasPickedConsent";
constexpr std::string_view kAnsweredKey = "hasPickedConsentManually";
constexpr std::string_view kAllowedKey = "personalisedAdsAllowed";
constexpr std::string_view kGermanyKey = "isGermany";

// Every state but Dead and Idle counts as under way, so a newly added state would hold back the
// form and the adverts too.
bool RunnerIsUnderWay() {
    const PlayerState state = csNurlaRun::Instance->m_GamePlayer->currentPlayerState;
    return state != PlayerState::Dead && state != PlayerState::Idle;
}

void LearnRegion(bool inside) {
    DWConsentForm::downloadedEEALocation = true;
    DWConsentForm::isInEEAOrUnknown = inside;
}

}  // namespace

REGISTER_COMPONENT(DWConsentForm);

bool DWConsentForm::hasPickedConsent() {
    return Preferences::GetInt(kPickedKey) > 0;
}

void DWConsentForm::SetHasPickedConsent(bool value) {
    Preferences::SetInt(kPickedKey, value);
}

bool DWConsentForm::hasPickedConsentManually() {
    return Preferences::GetInt(kAnsweredKey) > 0;
}

void DWConsentForm::SetHasPickedConsentManually(bool value) {
    Preferences::SetInt(kAnsweredKey, value);
}

bool DWConsentForm::personalisedAdsAllowed() {
    return Preferences::GetInt(kAllowedKey) > 0;
}

void DWConsentForm::SetPersonalisedAdsAllowed(bool value) {
    Preferences::SetInt(kAllowedKey, value);
}

bool DWConsentForm::isGermany() {
    return Preferences::GetInt(kGermanyKey) > 0;
}

void DWConsentForm::SetIsGermany(bool value) {
    Preferences::SetInt(kGermanyKey, value);
}

void DWConsentForm::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(YesButton);
    FIELD(YesButton2);
    FIELD(NoButton);
}

void DWConsentForm::Show() {
    Panel->SetActive(true);
    showing = true;
}

// With both flags cleared, SettleStatus can open the form again if the question is still
// unanswered.
void DWConsentForm::Hide() {
    showing = m_ShownByGate = false;
    IMenu::Hide();
}

void DWConsentForm::SetPersonalisedAdsStatus(bool areAllowed) {
    SetHasPickedConsent(true);
    // Compares with the stored value, so it has to come before the new one is written. The
    // analytics event below is sent even when nothing has changed.
    if (areAllowed != personalisedAdsAllowed()) Log::Info("MV_ADVERT: GDPR SET = {}", Strings::FromBool(areAllowed));
    SetPersonalisedAdsAllowed(areAllowed);
    Analytics::LogEvent("gdpr_acceptance", "acceptance", areAllowed ? "yes" : "no");
    Adverts::Provider().SetPartnerConsent(areAllowed);
}

void DWConsentForm::ShowConsentForm() {
    if (!hasPickedConsentManually() && isInEEAOrUnknown) NMenuManager::Manager->DisplayConsentForm();
}

void DWConsentForm::WhenCreated() {
    // What an earlier scene's form left behind went with it.
    showing = downloadingJSON = false;
    // Ends at once if an earlier form already learned the region, because the flag it tests is
    // static.
    StartRoutine(PeriodicallyTryGettingEEALocation());
}

void DWConsentForm::BeforeFirstFrame() {
    YesButton->onClick.Add(YesOnClick);
    YesButton2->onClick.Add(YesOnClick);
    NoButton->onClick.Add(NoOnClick);
}

// An open form takes the back key before the stored answer is read, so the press is used up even
// when the form stays. Only a player who has answered before can leave this way, and the earlier
// answer then stands.
void DWConsentForm::EveryFrame() {
    // The back key answers nothing, and must not reach the screen underneath.
    if (showing && Input::TakeBackKey() && hasPickedConsentManually()) Hide();

    if (RunnerIsUnderWay()) {
        // A revive has put the run in motion again: the question waits for its end.
        if (m_ShownByGate) Hide();
        return;
    }
    MorvanixAdManager& adverts = *PluginInterface::AdsInstance();
    // Until the region is known, SettleStatus must not run: isInEEAOrUnknown starts as false and
    // would be taken for a player outside the region.
    if (adverts.AdsCreated() != MorvanixAdManager::CreationStatus::NotCreated || !downloadedEEALocation) return;
    if (SettleStatus()) adverts.Create();
}

void DWConsentForm::Answer(bool allowed) {
    SetPersonalisedAdsStatus(allowed);
    SetHasPickedConsentManually(true);
    NMenuManager::Manager->HideConsentForm();
}

// Runs each frame until it returns true. With the age picked, a player of 12 gets a refusal
// without being asked, and so does one whose age is 0, not known. At 13 or over, a player outside
// the region gets consent unasked, and one inside must have answered the form.
bool DWConsentForm::SettleStatus() {
    if (!csNurlaRun::Instance->hasPickedAge) {
        // The test of the region comes first so that the flag is used up only when the status is
        // really sent, once for each form object. The adverts still wait for the age.
        const bool due = !isInEEAOrUnknown && !std::exchange(m_SetStatusWithoutAge, true);
        if (due) SetPersonalisedAdsStatus(personalisedAdsAllowed());
        return false;
    }
    const bool oldEnough = AgeGate::PlayersAge() >= AgeGate::kAgeOfConsent;
    if (!oldEnough || !isInEEAOrUnknown) {
        SetPersonalisedAdsStatus(oldEnough);
        return true;
    }
    if (hasPickedConsentManually()) return true;
    // Without this test the form would be opened anew on every frame until the answer. The mark
    // lets EveryFrame close only a form that was opened here when a run resumes.
    if (!showing) {
        ShowConsentForm();
        m_ShownByGate = true;
    }
    return false;
}

Routine DWConsentForm::PeriodicallyTryGettingEEALocation() {
    // A failed look-up leaves the flag unset, so the next try follows after the one-second wait.
    while (!downloadedEEALocation) {
        if (Network::Reachable()) co_await CheckIsInEEAOrUnknown();
        co_await GameData::waitFor1Second;
    }
}

Routine DWConsentForm::CheckIsInEEAOrUnknown() {
    const std::string address = Settings::Address("consent.server", "/getconfig/pubvendors");
    if (address.empty()) co_return LearnRegion(Settings::Flag("consent.insideRegion"));

    HttpResponse response;
    downloadingJSON = true;
    co_await Fetch(HttpRequest::Get(address), response);
    // Cleared before the checks, so that a failed request or an unreadable answer does not leave a
    // look-up marked as in flight.
    downloadingJSON = false;
    if (response.Failed()) co_return Log::Error("The consent region look-up failed: {}", response.error);
    const std::optional<JsonNode> answer = JsonNode::Parse(response.body);
    if (!answer) co_return Log::Warning("The answer to the consent region look-up is not JSON");
    LearnRegion((*answer)["is_request_in_eea_or_unknown"].AsBool());
}
