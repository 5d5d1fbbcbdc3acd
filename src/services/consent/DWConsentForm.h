#pragma once

#include "menus/IMenu.h"

namespace ui {
class Button;
}

/// The form that asks players in the European Economic Area whether adverts may be personalised, and the gate that
/// starts the adverts once region, age and consent are all known.
class DWConsentForm : public IMenu {
public:
    // Stored values.
    /// A status has been set, by the player or for them.
    static bool hasPickedConsent();
    static void SetHasPickedConsent(bool value);
    /// The player has answered the form.
    static bool hasPickedConsentManually();
    static void SetHasPickedConsentManually(bool value);
    static bool personalisedAdsAllowed();
    static void SetPersonalisedAdsAllowed(bool value);
    static bool isGermany();
    static void SetIsGermany(bool value);

    static inline bool isInEEAOrUnknown = false;
    static inline bool downloadedEEALocation = false;  ///< The region is known.
    static inline bool downloadingJSON = false;        ///< A region look-up is in flight.
    static inline bool showing = false;

    void Describe(Schema& schema) override;
    /// Leaves the banner as it is.
    void Show() override;
    void Hide() override;

    /// Stores the status and reports it to analytics and to the advertising networks.
    static void SetPersonalisedAdsStatus(bool areAllowed);
    /// Only to a player in the region who has not answered yet.
    static void ShowConsentForm();
    static void YesOnClick() { Answer(true); }
    static void NoOnClick() { Answer(false); }

    Ref<ui::Button> YesButton;
    Ref<ui::Button> YesButton2;
    Ref<ui::Button> NoButton;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    static void Answer(bool allowed);
    /// Whether the adverts may start now.
    bool SettleStatus();
    static Routine PeriodicallyTryGettingEEALocation();
    static Routine CheckIsInEEAOrUnknown();

    bool m_SetStatusWithoutAge = false;
    bool m_ShownByGate = false;
};
