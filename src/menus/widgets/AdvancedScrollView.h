#pragma once

#include "menus/MenuFwd.h"

/// Snaps a horizontal list to one of its items, chosen by buttons or by where a drag ends.
class AdvancedScrollView : public Component {
public:
    /// Canvas units from one item to the next.
    static constexpr float kItemSpacing = 135;

    void Describe(Schema& schema) override;

    void UpBttnPressed() { ++IndexSelected; }
    void DownBttnPressed() { --IndexSelected; }
    void SelectCharacter(int index) { IndexSelected = index; }
    void Dragging() { dragging = true; }
    void EndDragging();

    /// Its children are the items; the last two are padding and cannot be selected.
    Ref<SceneObject> Content;
    int IndexSelected = 0;
    bool dragging = false;

private:
    void EveryFrame() override;
};
