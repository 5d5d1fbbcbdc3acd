#pragma once

#include <optional>

#include "menus/IMenu.h"
#include "platform/device/DateTime.h"

class EventObject;
class EventTheme;
struct Material;

/// The seasonal event: a ladder of rewards that are claimed with the tokens picked up on the track.
class MenuEvents : public IMenu {
public:
    static constexpr int kTierCount = 30;
    // The first reward of each kind.
    static constexpr int CoinStartingValue = 300;
    static constexpr int GemStartingValue = 1;
    static constexpr int ShieldBoostStartingValue = 1;

    void Describe(Schema& schema) override;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    /// Looks for today's event and dresses the screen for it.
    void Initialise();
    /// Generates the event's ladder unless it has one, then refreshes it.
    void InitialiseEvent();
    /// Shows the progress towards the next tier, here and on the HUD.
    void UpdateDetails();
    /// After a token was picked up.
    void UpdateHUD();
    void GenerateClaims();
    void InitialiseClaims();
    /// Also writes the countdown.
    TimeSpan GetTimeRemaining();
    void ExitButtonOnClick();
    // For test buttons.
    void Add();
    void AddTen();

    /// None when the text is no date.
    std::optional<DateTime> StartDate() const { return DateTime::Parse(startDate); }
    std::optional<DateTime> EndDate() const { return DateTime::Parse(endDate); }
    /// Stored: the current event's ladder has been generated.
    bool EventsInitialised() const;
    void SetEventsInitialised(bool initialised);
    bool CanClaim() const { return m_CanClaim; }

    /// The first active one is taken.
    std::vector<Ref<EventTheme>> eventThemes;
    Ref<EventTheme> currentTheme;
    /// Once set, it stays set until the game is restarted.
    bool EventActive = false;
    /// Every tier has been reached.
    bool isComplete = false;

    // From the current theme. The dates are "dd/MM/yyyy".
    std::string startDate = "01/01/2021";
    std::string endDate = "01/01/2022";
    TexturePtr hoverboardSkinSprite, characterSkinSprite, eventSprite, eventBannerSprite;
    int hoverboardIndex = 0;
    int characterCostumeIndex = 0;
    std::shared_ptr<Material> eventPickupMaterial;

    Ref<ui::Image> eventBanner;
    std::vector<Ref<ui::Image>> eventIcons, coinBarFill;
    /// Optional: show the two grand prizes.
    Ref<ui::Image> hoverboardPrize, characterPrize;
    Ref<ui::Button> buttonExit;
    Ref<ui::Text> nextTargetID, coinCollectText, timerText, menuTimerText;
    Ref<SceneObject> incompleteObj, completeObj;
    /// Optional: on while a tier can be claimed.
    Ref<SceneObject> claimNotification;

    /// The template of a tier, and where its copies go.
    Ref<EventObject> challenge;
    Ref<SceneObject> challengeHolder;
    /// By tier ID.
    std::vector<Ref<EventObject>> _challenges;
    /// The scrolling content, and the marker that stands at the next tier.
    Ref<ui::Rect> content, unlockLine;
    /// From one tier to the next, in the units of `challengeHolder` and of `content`.
    float tierSpacing = 800;
    float sectionHeight = 170;

private:
    void BeforeFirstFrame() override;

    void AdoptTheme(const EventTheme& theme);
    EventObject& Tier(int id);
    Routine UpdateTime();
    std::string DisplayName() const;

    Ref<EventObject> _nextEventObject;
    RoutineHandle m_Countdown;
    bool m_CanClaim = false;
};
