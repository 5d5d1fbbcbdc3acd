/*
 * Subscribes itself to the button beside it, if there is one, and passes each click on to its own
 * list of handlers.
 */
#include "menus/widgets/ButtonEventHandler.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(ButtonEventHandler);

void ButtonEventHandler::Describe(Schema& schema) {
    OPERATION(OnClick);
}

void ButtonEventHandler::WhenCreated() {
    if (auto* button = Object().Get<ui::Button>()) button->onClick.Add(this, &ButtonEventHandler::OnClick);
}

void ButtonEventHandler::OnTouchUpInside() {
    // A handler may subscribe another.
    const std::vector<BtnEventHandle> handlers = onTouchUpInside;
    // The sender lets one handler serve several buttons.
    for (const BtnEventHandle& handler : handlers) handler(*this);
}
