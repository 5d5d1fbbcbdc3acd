/*
 * Shows queued messages one at a time in a single persistent dialog. The static Show appends to
 * the queue, EveryFrame takes the next message whenever none is current, and FinishMsgBoxDialog
 * passes the answer to the handler and moves on. currentMessage is the shared state: while it is
 * set, the dialog counts as showing and the queue waits. If a required part is missing, Show
 * answers the handler at once instead of queueing.
 */
#include "menus/MessageBox.h"

#include "menus/MenuHelpers.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace Menus;

REGISTER_COMPONENT(MessageBox);

MessageBox::MessageBox() {
    // Others queue messages as soon as they are created.
    SetOrder(-10);
}

void MessageBox::Describe(Schema& schema) {
    FIELD(panel);
    FIELD(title);
    FIELD(description);
    FIELD(noBtn);
    FIELD(yesBtn);
    FIELD(okayBtn);
    FIELD(yesAdBtn);
    FIELD(exitBtn);
}

void MessageBox::WhenCreated() {
    // The newest box wins: an earlier one is destroyed and this one takes its place.
    if (instance && instance != this) Scene::Destroy(&instance->Object());
    instance = this;
    Scene::MakePersistent(Object());
}

void MessageBox::BeforeFirstFrame() {
    if (!CanMsgBoxShow()) return;
    noBtn->onClick.Add(this, &MessageBox::NoOnClick);
    yesBtn->onClick.Add(this, &MessageBox::YesOnClick);
    okayBtn->onClick.Add(this, &MessageBox::OkayOnClick);
    // The two optional buttons share handlers with the plain ones: exit acts as No, and the advert
    // button as Yes.
    if (exitBtn) exitBtn->onClick.Add(this, &MessageBox::NoOnClick);
    if (yesAdBtn) yesAdBtn->onClick.Add(this, &MessageBox::YesOnClick);
}

void MessageBox::EveryFrame() {
    if (!currentMessage) ShowNextOrClose();
}

void MessageBox::Show(const std::string& title, const std::string& description, MsgBoxType type,
                      MessageBoxHandler callbackHandle) {
    if (!instance) return;
    if (instance->CanMsgBoxShow()) {
        // Only queued, even when nothing is showing; the panel appears on a later EveryFrame.
        instance->messageBoxQueue.push_back({Strings::ToUpper(title), description, type, std::move(callbackHandle)});
    } else if (callbackHandle) {
        // A question that the player never saw counts as declined.
        callbackHandle(type == MsgBoxType::Okay ? MsgBoxResponse::Okay : MsgBoxResponse::No);
    }
}

void MessageBox::ShowNotEnoughKeys() {
    if (IsShowingDialog()) return;
    Show("NOT ENOUGH KEYS!", "Earn keys as you run, from chests and from the prize videos at home.");
}

bool MessageBox::IsShowingDialog() {
    return instance && instance->currentMessage;
}

void MessageBox::DisableBox(bool) {
    if (!instance) return;
    // Drops the current message without calling its handler. The queue is untouched, so the next
    // waiting message appears on a following frame.
    instance->currentMessage.reset();
    SetShown(instance->panel, false);
}

// Stops at the first missing part, so one call logs at most one warning. The exit and advert
// buttons are not required and are left out of the list.
bool MessageBox::CanMsgBoxShow() const {
    const std::pair<const void*, const char*> parts[] = {
        {panel, "Panel"}, {title, "Title"},   {description, "Description"},
        {noBtn, "NoBtn"}, {yesBtn, "YesBtn"}, {okayBtn, "OkayBtn"}};
    for (const auto& [part, name] : parts) {
        if (part) continue;
        Log::Warning("MsgBox: {} is null", name);
        return false;
    }
    return true;
}

void MessageBox::ShowNextOrClose() {
    currentMessage.reset();
    // Also between two messages, so that each one pops in.
    SetShown(panel, false);
    if (messageBoxQueue.empty()) return;
    // Moved out before pop_front destroys the queue's element.
    MsgBoxMessage next = std::move(messageBoxQueue.front());
    messageBoxQueue.pop_front();
    ShowMsgDialog(std::move(next));
}

void MessageBox::ShowMsgDialog(MsgBoxMessage message) {
    if (!CanMsgBoxShow()) return;
    panel->SetActive(true);
    title->text = message.title;
    description->text = message.message;
    SetShown(okayBtn, message.msgType == MsgBoxType::Okay);
    SetShown(yesBtn, message.msgType == MsgBoxType::YesNo);
    SetShown(noBtn, message.msgType == MsgBoxType::YesNo);
    SetShown(yesAdBtn, message.msgType == MsgBoxType::YesNoAd);
    SetShown(exitBtn, message.msgType == MsgBoxType::YesNoAd);
    // Stored last, since the lines above still read the message and this move empties it.
    currentMessage = std::move(message);
}

void MessageBox::FinishMsgBoxDialog(MsgBoxResponse response) {
    if (!currentMessage) return;
    // Taken out first: the handler may dismiss the dialog, and must not run twice if it throws.
    if (const MessageBoxHandler handler = std::exchange(currentMessage->callBack, {})) handler(response);
    ShowNextOrClose();
}
