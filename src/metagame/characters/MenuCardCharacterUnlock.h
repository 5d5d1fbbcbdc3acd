#pragma once

#include "menus/IMenu.h"

class KelvoCharaceBikeManager;
enum class TokenType : int;

/// Celebrates a character or hoverboard that the player has collected the tokens for, and hands it over.
class MenuCardCharacterUnlock : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override { TapToContinueOnClick(); }

    /// Chooses between the characters and the boards; which one is shown is `characterToShow`.
    void SetCharacter(TokenType UnlockedCharacterType);
    void TapToContinueOnClick();

    Ref<KelvoCharaceBikeManager> CharacterBikeManager;
    Ref<SceneObject> CharacterHolder, Starburst;
    int characterToShow = 0;
    bool isBike = false;
    Ref<SceneObject> m_PlayerObject;

private:
    void MakeModel();
};
