#pragma once

#include "menus/IMenu.h"

class KelvoCharaceBikeManager;

/// Celebrates a new best score on the way to the results.
class MenuHighScore : public IMenu {
public:
    void Describe(Schema& schema) override;

    void Show() override;
    void OnBackButtonPressed() override { TapToContinueOnClick(); }
    void TapToContinueOnClick();

    Ref<KelvoCharaceBikeManager> CharacterBikeManager;
    Ref<SceneObject> CharacterHolder;
    Ref<ui::Text> ScoreValue;
    /// The character on show, and the board under it.
    Ref<SceneObject> m_PlayerObject, m_PlayerBikeObject;
    /// Where the character stood when it was placed, before it stepped aside to slide in.
    Vec3 InitialPlayerPos;

private:
    Routine ScaleForward();
};
