#pragma once

#include "platform/scene/Component.h"

namespace ui {

struct Parts;

/// Base of the components that screens are made of (see docs/interface.md). Their fields are plain data: a screen is
/// laid out only when it is drawn, touched or asked, so nothing needs telling of a change and an idle one costs
/// nothing.
class Widget : public Component {
public:
    /// Says which role it plays on its object.
    virtual void Introduce(Parts&) {}
};

}  // namespace ui
