#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

enum class TokenType : int;

/// The screens that a game may ask for. Asking for one that its manager does not provide throws `std::logic_error`.
class IMenuManager : public Component {
public:
    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    virtual void DisplayShopMenu(int coinOrGem, const std::string& screenFrom, std::function<void()> coinUpdate);
    virtual void DisplayGetJarMenu();
    virtual void DisplayNotEnoughGemsMenu();
    virtual void HideNotEnoughGemsMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayMissionCompleteMenu(bool gotMysteryBox);
    virtual void DisplayMenuHighScore(bool gotMysteryBox);
    virtual void DisplaySantaPopup(bool hide);
    virtual void DisplayMonthlyPopup();
    /// Both forms only warn: the end of a run asks for the card and must still reach its results.
    virtual void DisplayMenuMysteryCard();
    virtual void DisplayMenuMysteryCard(bool gotSanta);
    virtual void DisplayMenuMysteryCardPopup(bool hide);
    virtual void DisplayMenuWheelSpin();
    virtual void DisplayMenuCardCharacterUnlock(TokenType unlockedCharacterType);
};
