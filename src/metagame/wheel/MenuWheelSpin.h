#pragma once

#include <array>
#include <memory>
#include <optional>

#include "menus/IMenu.h"
#include "metagame/wheel/CardRewardsManager.h"

/// The wheel of fortune. A video pays for a spin; the prize is drawn and stored first, then painted on a segment, and
/// the wheel is turned to rest there.
class MenuWheelSpin : public IMenu {
public:
    /// In the order in which they pass the pointer, 45 degrees each.
    enum class SegmentColour { Orange, Red, Purple, Blue, LighBlue, LightGreen, Green, Yellow };

    /// The wheel's face.
    struct MysteryCard {
        struct Segment {
            void Describe(Schema& schema);

            Ref<ui::Image> Image;
            Ref<ui::Text> Text;
        };

        void Describe(Schema& schema);
        /// Pays the reward, names it in `prizeText` and paints it on one of the two segments of its rarity. None for
        /// a kind that the wheel does not pay.
        std::optional<SegmentColour> SetSpriteAndTextForReward(const CardRewards& reward, ui::Text& prizeText);
        /// Fills every segment with a prize that is only for show.
        void AssignSpritesEverywhere();

        std::array<Segment, 8> Segments;  ///< By `SegmentColour`.
        TexturePtr CoinsSprite1, CoinsSprite2, HelmetSprite, HelicopterSprite, GemsSprite, GoldBar, Scoreboost;
    };

    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void TapToSpinOnClick();
    /// What the completed video starts.
    Routine Spin();
    /// Five turns and `distance` degrees more, then the prize.
    Routine RotateCentreSpinner(float distance);
    Routine DelayedExit();
    void CardClicked();
    void TapToContinueOnClick() { BackButtonOnClick(); }
    void BackButtonOnClick();
    void UpdateUI();
    void UpdateTopBar();
    Routine AnimatedHide();

    std::unique_ptr<CardRewardsManager> cardRewardsManager;
    MysteryCard Prize;
    Ref<ui::Button> TapToContinue, TapToSpin;
    Ref<ui::Text> TapToSpinText, PrizeText;
    Ref<SceneObject> spinner;
    Ref<SceneObject> spinnerPos;  ///< Its rotation is the wheel's before the first spin.
    Ref<SceneObject> Pointer;     ///< Flicks as the segments pass.
    Ref<SceneObject> Confetti1, Confetti2, ChooseACard, YouWon;

    bool fromDeath = false;  ///< Opened from the results screen.
    bool isAnimating = false;
    int distanceToSpin = 0;  ///< Degrees beyond the full turns.
    float totalDistance = 0, distanceTraveled = 0;

private:
    void BeforeFirstFrame() override;

    void TurnTo(float degrees);
    void AnnouncePrize();
    void ShowPrize(bool shown);

    RoutineHandle m_Turning;
};
