/*
 * Checks that message boxes queue up, show the right buttons and pass one answer to their handler.
 * The fixture spawns the dialog screen; tests queue messages through the static MessageBox, press
 * visible buttons by object name and compare the recorded answers.
 */
#include <gmock/gmock.h>

#include "menus/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class DialogTest : public EngineTest {
protected:
    DialogTest() {
        Spawn(R"(<include file="Screens/Dialog.xml"/>)");
        Step();
    }

    // The handler writes into the fixture, so it must not be called after the test has ended.
    MessageBoxHandler Record() {
        return [this](MsgBoxResponse answer) { answers.push_back(answer); };
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const ui::ButtonSighting& seen : ui::VisibleButtons()) names.push_back(seen.button->Object().Name());
        return names;
    }

    // value() throws if no such button is found, so a wrong name fails the test instead of
    // pressing nothing.
    static void Press(std::string_view name) { ui::FindButton(name).value().button->Invoke(); }

    std::vector<MsgBoxResponse> answers;
};

TEST_F(DialogTest, MessagesFollowInOrderEachWithItsButtonsAndOneAnswer) {
    // The third message is asked for inside the first one's handler, while the second already
    // waits, so it must line up behind the second.
    MessageBox::Show("Are You Sure? ", "first", MsgBoxType::YesNo, [this](MsgBoxResponse answer) {
        answers.push_back(answer);
        EXPECT_TRUE(MessageBox::IsShowingDialog());
        MessageBox::Show("", "third", MsgBoxType::Okay, Record());
    });
    MessageBox::Show("", "second", MsgBoxType::YesNoAd, Record());
    Step();
    EXPECT_EQ(MessageBox::instance->title->text, "ARE YOU SURE? ");
    EXPECT_THAT(Buttons(), ElementsAre("No", "Yes"));
    Press("Yes");
    EXPECT_THAT(Buttons(), ElementsAre("Watch", "Exit"));
    // Exit on an advert question counts as No.
    Press("Exit");
    EXPECT_EQ(MessageBox::instance->description->text, "third");
    Press("Okay");
    EXPECT_THAT(answers, ElementsAre(MsgBoxResponse::Yes, MsgBoxResponse::No, MsgBoxResponse::Okay));
    EXPECT_FALSE(MessageBox::IsShowingDialog());
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(DialogTest, ADismissedQuestionGetsNoAnswerAndTheQueueGoesOn) {
    MessageBox::Show("", "first", MsgBoxType::YesNo, Record());
    MessageBox::Show("", "second", MsgBoxType::VideoLoading);
    Step();
    // Closes the first question without calling its handler; the next message then comes up by
    // itself.
    MessageBox::DisableBox();
    Step();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(MessageBox::instance->description->text, "second");
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(DialogTest, ADialogWithAMissingPartNeverSaysYes) {
    // Without this button the box answers at once, with no Step or press: questions get No, and a
    // plain notice still gets Okay.
    MessageBox::instance->okayBtn = nullptr;
    for (const MsgBoxType type : {MsgBoxType::YesNo, MsgBoxType::YesNoAd, MsgBoxType::Okay}) {
        MessageBox::Show("", "", type, Record());
    }
    EXPECT_THAT(answers, ElementsAre(MsgBoxResponse::No, MsgBoxResponse::No, MsgBoxResponse::Okay));
    EXPECT_TRUE(Logged("MsgBox: OkayBtn is null"));
}

}  // namespace
