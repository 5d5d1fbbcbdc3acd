#pragma once

#include <string_view>

#include "menus/IMenu.h"

/// A popup that invites the player to connect to their social network. The button only reports its press.
class SocialPopup : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void ResetForAnimation();
    void ConnectButtonOnClick() const;
    /// Ignored while the popup grows or shrinks.
    void BackButtonOnClick();

    Ref<SceneObject> Holder;
    Vec3 startScale{1};

protected:
    /// For analytics.
    virtual std::string_view Origin() const = 0;
    /// It has left the menu stack.
    virtual void WhenClosed() {}

private:
    Routine ScaleTo(Vec3 scale);
    Routine AnimatedShow();
    Routine AnimatedHide();

    bool isAnimating = false;
};

/// The one after a run, which leads on to the high score or the results.
class MenuFacebookPopup : public SocialPopup {
    std::string_view Origin() const override { return "Facebook Popup"; }
    void WhenClosed() override;
};

class MenuFacebookPopupMainMenu : public SocialPopup {
    std::string_view Origin() const override { return "Facebook Popup From Main Menu"; }
};
