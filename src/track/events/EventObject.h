#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class MenuEvents;
class Texture;
enum class RewardType : int;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One rung of the events ladder: a reward that a number of event tokens earns. Its values live in the preferences,
/// under its display text (its object's name and, in parentheses, its class) and its `ID`.
class EventObject : public Component {
public:
    void Describe(Schema& schema) override;

    void Initialise(MenuEvents* eventsMenu, int id, int tokensRequired);
    /// Throws `std::out_of_range` for a reward that is not an event's.
    void InitialiseReward(::RewardType type, int amount);
    /// Shows a rung that was stored earlier.
    void SetData(MenuEvents* eventsMenu, int id);
    void InitialiseClaimButton();
    void ClaimButtonOnClick();
    /// Makes it unclaimed again; the reward is not taken back.
    void ResetLock();

    /// It has been claimed.
    bool Unlocked() const;
    void SetUnlocked(bool unlocked);
    bool CanClaim() const;
    /// In event tokens.
    int CoinsRequired() const;
    ::RewardType RewardType() const;
    int RewardValue() const;
    void SetRewardAmount(int amount);
    /// Its anchored place on the ladder.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    Ref<SceneObject> number, rewarded, checkMark, collectText, _resetButton;
    Ref<ui::Text> identification, rewardAmount;
    /// Optional: shows the tokens that it takes.
    Ref<ui::Text> requirement;
    Ref<ui::Image> rewardImage;
    Ref<ui::Button> claimButton, resetButton;
    std::shared_ptr<Texture> coinsSprite, gemsSprite, hoverboardSprite, boostSprite, chestSprite;
    int ID = 0;

private:
    void BeforeFirstFrame() override;
    /// "Tier (EventObject)", as the screen's own flag has "Events (MenuEvents)".
    std::string DisplayName() const;
    std::string Key(std::string_view value) const;
    std::string KeyOf(std::string_view owner, std::string_view value) const;
    std::string UnlockedKey() const;
    std::string UnlockedKeyOf(std::string_view owner) const;
    void MoveBareKeys() const;
    void Identify(MenuEvents* eventsMenu, int id);
    bool ShowPicture(::RewardType type);
    void ShowReached(bool reached);
    void ShowClaimButton(bool shown);
    void AwardPlayer();
    void AwardHoverboard();
    void AwardCharacter();
    void AwardChest();

    Ref<MenuEvents> _eventsMenu;
};
