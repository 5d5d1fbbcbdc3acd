#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "menus/MenuFwd.h"

enum class MsgBoxType { Okay, YesNo, YesNoAd, VideoLoading };
enum class MsgBoxResponse { Yes, No, Okay };
using MessageBoxHandler = std::function<void(MsgBoxResponse)>;

/// The game's one modal dialog. It shows its messages one at a time, in the order given, and outlives scenes.
class MessageBox : public Component {
public:
    using MsgBoxType = ::MsgBoxType;
    using MsgBoxResponse = ::MsgBoxResponse;

    struct MsgBoxMessage {
        std::string title;
        std::string message;
        MsgBoxType msgType = MsgBoxType::Okay;
        MessageBoxHandler callBack;
    };

    static inline Ref<MessageBox> instance;

    MessageBox();
    void Describe(Schema& schema) override;

    /// Queues a message; the title is shown in upper case. The handler is called once, with the player's answer.
    static void Show(const std::string& title, const std::string& description, MsgBoxType type = MsgBoxType::Okay,
                     MessageBoxHandler callbackHandle = {});
    /// Says that there are too few keys, and where more are earned.
    static void ShowNotEnoughKeys();
    /// Also true while the message's handler runs.
    static bool IsShowingDialog();
    /// Drops the message on screen without calling its handler. Queued ones still follow.
    static void DisableBox(bool clearCurrentMessage = false);

    void YesOnClick() { FinishMsgBoxDialog(MsgBoxResponse::Yes); }
    void NoOnClick() { FinishMsgBoxDialog(MsgBoxResponse::No); }
    void OkayOnClick() { FinishMsgBoxDialog(MsgBoxResponse::Okay); }

    std::deque<MsgBoxMessage> messageBoxQueue;
    std::optional<MsgBoxMessage> currentMessage;

    Ref<SceneObject> panel;
    Ref<ui::Text> title, description;
    Ref<ui::Button> noBtn, yesBtn, okayBtn, yesAdBtn, exitBtn;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    bool CanMsgBoxShow() const;
    void ShowNextOrClose();
    void ShowMsgDialog(MsgBoxMessage message);
    void FinishMsgBoxDialog(MsgBoxResponse response);
};
