/*
 * Runs a dated event with a ladder of tiers whose token targets rise. Initialise adopts the first
 * active theme and starts the countdown. Showing the screen goes through UpdateHUD, which
 * generates the ladder if the stored flag is off, refreshes the tiers and then draws the progress.
 * That order matters, because UpdateDetails reads the next tier that InitialiseClaims has just
 * found. The stored end date decides whether an existing ladder still belongs to the event.
 */
#include "menus/home/MenuEvents.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "menus/hud/MenuPlay.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "services/RewardType.h"
#include "services/consent/DWConsentForm.h"
#include "track/events/EventObject.h"
#include "track/events/EventTheme.h"

using namespace Menus;

REGISTER_COMPONENT(MenuEvents);

namespace {

constexpr const char* kEndDateKey = "eventEndDate";
/// Canvas units from the top of a tier's section to the marker.
constexpr float kUnlockLineOffset = 40;

struct Reward {
    RewardType type;
    int amount;
};

/// Deals the ladder's rewards from the bottom up; each kind grows by a random step whenever it has been dealt.
class RewardDealer {
public:
    /// `tier` counts from 1.
    Reward Deal(int tier) {
        // The three grand prizes are tested first, since the even-tier rules below would otherwise
        // give gems at 10 and 30 and a board or boost at 20.
        if (tier == 10) return {RewardType::EventChest, 1};
        if (tier == 20) return {RewardType::EventHoverboardSkin, 1};
        if (tier == 30) return {RewardType::EventCharacterSkin, 1};
        // Odd tiers pay coins: 300 at tier 1 and at least 375 at tier 3.
        if (tier % 2 == 1) return {RewardType::EventCoins, Take(m_Coins, 75.f + 25 * Random::Range(0, 3))};
        // Tiers 2, 6, 14, 18, 22 and 26 pay gems. The remaining multiples of four pay a board or a
        // boost, and both grow one shared amount.
        if (tier % 4 != 0) return {RewardType::EventGems, Take(m_Gems, Random::Range(1.f, 3.25f))};
        const RewardType type = Random::Value() > 0.5f ? RewardType::EventHoverboard : RewardType::EventBoost;
        return {type, Take(m_Items, Random::Range(0.5f, 1.25f))};
    }

private:
    // Pays the current amount and raises it for the next call. Only the payment is rounded, so
    // fractions carry over: from 1 with a growth of 0.75 the amounts are 1, 1.75 and 2.5, paid as
    // 1, 2 and 2, because a half rounds to the even number.
    static int Take(float& amount, float growth) {
        return static_cast<int>(std::nearbyint(std::exchange(amount, amount + growth)));
    }

    float m_Coins = MenuEvents::CoinStartingValue;
    float m_Gems = MenuEvents::GemStartingValue;
    float m_Items = MenuEvents::ShieldBoostStartingValue;
};

std::string InLargestUnit(TimeSpan left) {
    const std::pair<double, const char*> units[] = {{left.TotalDays(), "Days"},
                                                    {left.TotalHours(), "Hours"},
                                                    {left.TotalMinutes(), "Mins"},
                                                    {left.TotalSeconds(), "Secs"}};
    // The first unit that reaches 1 wins and is cut to a whole number: 36 hours is 1.5 days and
    // reads "1 Days". Less than a second, or a time already past, matches none.
    for (const auto& [amount, unit] : units) {
        if (amount >= 1) return fmt::format("{} {}", static_cast<int>(amount), unit);
    }
    return "Reset";
}

}  // namespace

void MenuEvents::Describe(Schema& schema) {
    IMenu::Describe(schema);
    FIELD(eventThemes);
    FIELD(eventBanner);
    FIELD(eventIcons);
    FIELD(coinBarFill);
    FIELD(hoverboardPrize);
    FIELD(characterPrize);
    FIELD(buttonExit);
    FIELD(nextTargetID);
    FIELD(coinCollectText);
    FIELD(timerText);
    FIELD(menuTimerText);
    FIELD(incompleteObj);
    FIELD(completeObj);
    FIELD(claimNotification);
    FIELD(challenge);
    FIELD(challengeHolder);
    FIELD(content);
    FIELD(unlockLine);
    FIELD(tierSpacing);
    FIELD(sectionHeight);
    OPERATION(Add);
    OPERATION(AddTen);
}

void MenuEvents::BeforeFirstFrame() {
    buttonExit->onClick.Add(this, &MenuEvents::ExitButtonOnClick);
}

void MenuEvents::Show() {
    IMenu::Show();
    Analytics::LogEvent("Event_Page_Open");
    UpdateHUD();
}

void MenuEvents::Hide() {
    IMenu::Hide();
    // UpdateDetails takes null for a completed event, so InitialiseClaims has to run again before
    // it does.
    _nextEventObject = nullptr;
}

void MenuEvents::OnBackButtonPressed() {
    // The screen itself goes back only when there was no overlay to close.
    if (!Manager().CloseOverlay()) IMenu::OnBackButtonPressed();
}

void MenuEvents::ExitButtonOnClick() {
    if (DWConsentForm::showing) return;
    GameAudioController::PlayMenuBack();
    Hide();
    Manager().ClearToMainMenu();
}

std::string MenuEvents::DisplayName() const {
    // This name is part of the key of the stored flag, so renaming the object detaches it from the
    // flag saved under the old name.
    return Object().Name() + " (MenuEvents)";
}

bool MenuEvents::EventsInitialised() const {
    return PlayerData::GetBoolSecure(DisplayName() + ": Weekly Challenge Initialised");
}

void MenuEvents::SetEventsInitialised(bool initialised) {
    PlayerData::SetBoolSecure(DisplayName() + ": Weekly Challenge Initialised", initialised);
}

void MenuEvents::Initialise() {
    const auto active = std::ranges::find_if(eventThemes, [](EventTheme* theme) { return theme->CheckIfActive(); });
    if (active != eventThemes.end()) {
        currentTheme = *active;
        AdoptTheme(*currentTheme);
    }
    // The check keeps a repeated call from starting a second countdown beside the first.
    if (EventActive && !m_Countdown.IsRunning()) m_Countdown = StartRoutine(UpdateTime());
}

void MenuEvents::AdoptTheme(const EventTheme& theme) {
    // The year becomes part of the end date, so a theme that returns in another year counts as a
    // new event with a new ladder.
    const int year = DateTime::Now().Year();
    startDate = fmt::format("{}/{}", theme.startDate, year);
    endDate = fmt::format("{}/{}", theme.endDate, year);
    // The stored ladder belongs to the event that ends on the stored day.
    if (Preferences::GetString(kEndDateKey) != endDate) SetEventsInitialised(false);
    // Written after the comparison, which needs the previous date.
    Preferences::SetString(kEndDateKey, endDate);

    hoverboardSkinSprite = theme.hoverboardSkinSprite;
    hoverboardIndex = theme.hoverboardIndex;
    characterSkinSprite = theme.characterSkinSprite;
    characterCostumeIndex = theme.characterSkinIndex;
    eventSprite = theme.eventSprite;
    eventBannerSprite = theme.eventBannerSprite;
    eventPickupMaterial = theme.eventPickupMaterial;
    EventActive = true;

    eventBanner->sprite = eventBannerSprite;
    if (eventPickupMaterial) eventPickupMaterial->texture = eventSprite;
    for (ui::Image* icon : eventIcons) icon->sprite = eventSprite;
    if (hoverboardPrize) hoverboardPrize->sprite = hoverboardSkinSprite;
    if (characterPrize) characterPrize->sprite = characterSkinSprite;
}

void MenuEvents::InitialiseEvent() {
    if (!EventsInitialised()) GenerateClaims();
    InitialiseClaims();
}

void MenuEvents::UpdateHUD() {
    InitialiseEvent();
    UpdateDetails();
}

// Creates tiers on demand, together with any lower ones still lacking, so that index and ID agree.
// Each is placed by the count before it: with the default spacing ID 2 sits at -1600.
EventObject& MenuEvents::Tier(int id) {
    while (std::ssize(_challenges) <= id) {
        EventObject* tier = Scene::Instantiate(challenge->Object(), *challengeHolder).Get<EventObject>();
        tier->SetPosition({0, -tierSpacing * _challenges.size()});
        _challenges.push_back(tier);
    }
    return *_challenges[id];
}

void MenuEvents::GenerateClaims() {
    // A new ladder starts from zero tokens, as its targets are totals counted from its beginning.
    PlayerData::SetTokens(0);
    RewardDealer dealer;
    int required = 0;
    for (int id = 0; id < kTierCount; ++id) {
        // Targets accumulate: the fifth tier needs 25 tokens, the sixth 35 and the last 275.
        required += id < 5 ? 5 : 10;
        EventObject& tier = Tier(id);
        const Reward reward = dealer.Deal(id + 1);
        tier.Initialise(this, id, required);
        tier.InitialiseReward(reward.type, reward.amount);
        tier.ResetLock();
    }
    // Set last, so that a generation cut short is done again from the start.
    SetEventsInitialised(true);
}

// One pass finds the lowest claimable tier and the lowest one still locked. It needs a generated
// ladder, which InitialiseEvent sees to.
void MenuEvents::InitialiseClaims() {
    const EventObject* firstClaimable = nullptr;
    _nextEventObject = nullptr;
    for (int id = 0; id < kTierCount; ++id) {
        EventObject& tier = Tier(id);
        tier.SetData(this, id);
        if (tier.CanClaim()) {
            if (!firstClaimable) firstClaimable = &tier;
        } else if (!_nextEventObject && !tier.Unlocked()) {
            _nextEventObject = &tier;
        }
    }
    m_CanClaim = firstClaimable != nullptr;
    SetShown(claimNotification, m_CanClaim);
    // A waiting reward takes precedence over the next target. With neither, the scroll position is
    // left alone. By default ID 4 scrolls to 680.
    const EventObject* inView = firstClaimable ? firstClaimable : _nextEventObject.Get();
    if (content && inView) content->SetAnchoredPosition({0, sectionHeight * inView->ID});
}

void MenuEvents::UpdateDetails() {
    isComplete = !_nextEventObject;
    SetShown(incompleteObj, !isComplete);
    SetShown(completeObj, isComplete);
    SetShown(unlockLine, !isComplete);
    ui::Text& hudText = *Manager().m_MenuPlay->tokenText;
    if (isComplete) {
        coinCollectText->text = "Event Completed";
        for (ui::Image* bar : coinBarFill) bar->fillAmount = 1;
        return SetShown(Manager().m_MenuPlay->eventToken, false);
    }
    const int id = _nextEventObject->ID;
    // Progress is counted from the previous tier's target, not from zero. With targets 25 and 35
    // and 28 tokens, the text reads 3/10 and the bars stand at 0.3.
    const int reached = id > 0 ? Tier(id - 1).CoinsRequired() : 0;
    const int progress = PlayerData::Tokens() - reached;
    const int needed = _nextEventObject->CoinsRequired() - reached;
    nextTargetID->text = std::to_string(id + 1);
    hudText.text = coinCollectText->text = fmt::format("{}/{}", progress, needed);
    for (ui::Image* bar : coinBarFill) bar->fillAmount = needed > 0 ? static_cast<float>(progress) / needed : 0;
    unlockLine->SetAnchoredPosition({0, -sectionHeight * id - kUnlockLineOffset});
}

Routine MenuEvents::UpdateTime() {
    while (EventActive) {
        GetTimeRemaining();
        co_await GameData::waitFor1Second;
    }
}

TimeSpan MenuEvents::GetTimeRemaining() {
    const std::optional<DateTime> end = EndDate();
    // An end date that cannot be parsed is logged at each tick of the countdown, the labels show
    // "Error" and the result is a zero span.
    if (!end) Log::Error("{}: Error in displaying timer text.", DisplayName());
    const TimeSpan left = end ? *end - DateTime::Now() : TimeSpan();
    timerText->text = menuTimerText->text = end ? InLargestUnit(left) : "Error";
    return left;
}

void MenuEvents::Add() {
    PlayerData::SetTokens(PlayerData::Tokens() + 1);
}

void MenuEvents::AddTen() {
    PlayerData::SetTokens(PlayerData::Tokens() + 10);
}
