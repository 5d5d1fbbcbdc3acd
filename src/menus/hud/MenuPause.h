#pragma once

#include "menus/IMenu.h"

class GamePlayer;
class MissionTabObject;

/// Stops the run and its sounds until the player resumes or gives up.
class MenuPause : public IMenu {
public:
    MenuPause();
    ~MenuPause() override;
    void Describe(Schema& schema) override;

    void Show() override;
    void OnBackButtonPressed() override;

    /// Resumes, after a countdown.
    void BackButtonOnClick();
    /// Gives the run up; nothing that it collected is kept.
    void MainMenuButtonOnClick();
    void SettingsButtonOnClick();
    void ShopButtonOnClick();
    void UpdateAllMissionTabs() { UpdateMissionTabA(); }
    void UpdateMissionTabA();

    Ref<ui::Button> ResumeButton, HomeButton;
    /// Held back until the onboarding is over, which counts on the coins that a player starts with.
    Ref<ui::Button> ShopButton;
    /// The held chests.
    Ref<ui::Image> FirstChest, SecondChest, ThirdChest, FourthChest;
    std::vector<MissionTabObject> MissionTabs;
    Ref<GamePlayer> m_PlayerObject;

private:
    /// No step of this screen animates, so it stays false; the settings and shop buttons wait while it is true.
    bool m_Animating = false;

    void BeforeFirstFrame() override;
};
