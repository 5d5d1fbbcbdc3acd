#pragma once

#include "menus/IMenu.h"
#include "menus/widgets/ShownNumber.h"

class GamePlayer;

/// The few seconds after a crash in which the run can be saved, for keys or a video. The first decision holds.
class MenuResurrection : public IMenu {
public:
    /// Seconds.
    static constexpr float TIME_ALLOWED = 3;
    /// Keys for the revive on offer.
    static inline int resurrectionCost = 1;

    void Describe(Schema& schema) override;

    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void ButtonVideoOnClick();
    /// Revives for nothing.
    void ButtonTutorialOnClick();
    void TapToSkipOnClick();
    /// Ends the run, after an interstitial when one is due.
    void BackButtonOnClick();
    /// A revive video was watched to its end.
    void VideoWatched();
    /// The interstitial closed, failed or was backed out of: goes on to the results. Does nothing unless `LoadingAd`
    /// is up, so all who notice may call it.
    void FinishInterstitial();

    Ref<SceneObject> SaveMePanel;
    /// Up while the interstitial plays.
    Ref<SceneObject> LoadingAd;
    Ref<ui::Button> ButtonSaveMe, ButtonVideo, TapToSkip;
    /// The price and the balance, in keys. The back layer of the price is optional.
    Ref<ui::Text> GemsCostTextFront, GemsCostTextBack, CurrentGems;
    Ref<ui::Image> TimerFill;

    /// The place in the cycle of extra rewards for a video; each showing moves it on.
    int deathReward = 0;
    Ref<SceneObject> extraReward;
    Ref<ui::Text> extraRewardText;
    Ref<ui::Image> extraRewardSprite;
    TexturePtr hoverboardSprite, headstartSprite, scoreboostSprite, coinSprite;

    /// Seconds counted.
    float timeInCountdown = 0;
    /// Open and undecided.
    bool m_Showing = false;
    /// Still opening.
    bool m_Animating = false;
    Ref<GamePlayer> m_GamePlayer;

private:
    void BeforeFirstFrame() override;

    void OfferExtraReward();
    Routine CountdownMenu();
    Routine PaidRevive();
    Routine FreeRevive();
    Routine CameraBlockTimer();
    void Revive();
    bool StartInterstitialIfDue();
    void EndRun();

    int m_OfferedReward = 0;
    ShownNumber m_ShownKeys;
    RoutineHandle m_Countdown, m_Revival, m_CameraBlock;
};
