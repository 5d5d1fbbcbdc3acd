#pragma once

#include <functional>

#include "menus/MenuFwd.h"

/// Turns the clicks of a button on the same object into an event that names its sender.
class ButtonEventHandler : public Component {
public:
    using BtnEventHandle = std::function<void(ButtonEventHandler& sender)>;

    void Describe(Schema& schema) override;

    void OnClick() { OnTouchUpInside(); }

    std::vector<BtnEventHandle> onTouchUpInside;

protected:
    virtual void OnTouchUpInside();

private:
    void WhenCreated() override;
};
