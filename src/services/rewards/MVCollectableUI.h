#pragma once

#include "platform/scene/Component.h"

class MVCollectableRun;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The row that shows one MVCollectableRun and pays it out.
class MVCollectableUI : public Component {
public:
    void Describe(Schema& schema) override;

    /// Binds the collect button, if there is a run to collect.
    void UpdateInfo();
    /// Pays only a run that is ready.
    void CollectClick();

    Ref<ui::Text> PlayerName;
    Ref<ui::Text> RunsToDo;
    Ref<ui::Image> Icon;
    Ref<ui::Button> Collect;
    Ref<SceneObject> AmountNeeded;
    Ref<SceneObject> Locked;
    Ref<MVCollectableRun> CollectableRun;
};
