#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class Texture;
namespace ui {
class Button;
class Image;
}  // namespace ui

/// The star prompt that is shown once, after a run, with a chest for the trouble. Four or five stars lead to the
/// store's page. Every way out of it opens the results, once.
class RateMeMenu : public Component {
public:
    void Describe(Schema& schema) override;

    /// `Parent` is active from this call until the results open.
    void ShowRateMeMenu() { ShowRateMeChest(); }
    void ShowRateMeChest();
    void ShowRateMePanel();

    void SetRating(int rate);
    void ConfirmRating();
    void BackButtonOnClick();
    void YesBttnClicked();
    void NoBttnClicked();

    Ref<SceneObject> Parent;
    Ref<SceneObject> RateMePopup;
    Ref<SceneObject> FeedbackPopup;  ///< The thanks for a low rating.
    Ref<ui::Button> Yes;
    Ref<ui::Button> No;
    Ref<ui::Button> ConfirmBttn;
    Ref<ui::Button> backButton;
    std::shared_ptr<Texture> FilledStar;
    std::shared_ptr<Texture> EmptyStar;
    std::vector<Ref<ui::Image>> Stars;
    int Rating = 0;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    Routine CloseFeedbackPopup();
    void ReturnToResults();

    RoutineHandle m_Thanks;
};
