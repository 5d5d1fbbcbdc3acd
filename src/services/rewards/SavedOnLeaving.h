#pragma once

#include "platform/scene/Component.h"

/// Base of a component that stores its state whenever the player may be about to leave.
class SavedOnLeaving : public Component {
public:
    virtual void SaveData() = 0;

private:
    void WhenPaused(bool) override { SaveData(); }
    void WhenFocused(bool) override { SaveData(); }
    void WhenQuitting() override { SaveData(); }
};
