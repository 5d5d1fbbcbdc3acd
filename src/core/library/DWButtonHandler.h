#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Base of a component that receives presses and releases of buttons by their names.
class DWButtonHandler : public Component {
public:
    virtual void MouseUp(const std::string& buttonName) = 0;
    virtual void MouseDown(const std::string& /*buttonName*/) {}
};
