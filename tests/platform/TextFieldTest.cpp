#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/gui/Gui.h"
#include "platform/gui/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/text/Strings.h"
#include "support/EngineTest.h"

namespace {

/// A text field as a dialog of the level editor draws it: it takes the keyboard as it opens, with its text selected.
class TextFieldTest : public EngineTest {
protected:
    void Pass() {
        InputFeed::BeginFrame();
        {
            const gui::Scope area = gui::Area("Dialog", {0, 0, 400, 200});
            if (std::exchange(m_Opening, false)) gui::FocusNextTextField();
            gui::TextField("Name", text);
        }
        gui::EndPass();
    }
    void Type(std::string_view typed) {
        InputFeed::Text(typed);
        Pass();
    }
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) InputFeed::KeyChanged(key, true);
        Pass();
        for (const Key key : keys) InputFeed::KeyChanged(key, false);
        Pass();
    }

    std::string text;

private:
    bool m_Opening = true;
};

// Characters beyond U+FFFF, and of the private use area that the field uses for them, in every way into the field.
TEST_F(TextFieldTest, TypedTextIsKeptAsItWasTyped) {
    text = "New Tile 0";
    Pass();
    Type("\U0001F3B5 Row");
    EXPECT_EQ(text, "\U0001F3B5 Row");
    Type("s \U0001D11E\uE000");
    Type("!");
    EXPECT_EQ(text, "\U0001F3B5 Rows \U0001D11E\uE000!");
}

TEST_F(TextFieldTest, EditingATextKeepsWhatItHeld) {
    text = "\U0001D11E Clef \uE001";
    Pass();
    Pass();
    Press({Key::End});
    Type("s");
    Press({Key::Backspace});
    Press({Key::Home});
    Press({Key::Delete});
    EXPECT_EQ(text, " Clef \uE001");
}

TEST_F(TextFieldTest, PastedTextIsKeptAsItWasCopied) {
    text = "\U0001D11E Clef";
    Pass();
    Pass();
    Press({Key::LeftControl, Key::C});
    Press({Key::End});
    Press({Key::LeftControl, Key::V});
    EXPECT_EQ(text, "\U0001D11E Clef\U0001D11E Clef");
}

TEST_F(TextFieldTest, ATextWithTooManyDifferentCharactersIsLeftAsItIs) {
    std::u32string many;
    for (char32_t code = 0x10000; code < 0x10000 + 6500; ++code) many += code;
    text = Strings::EncodeUtf8(many);
    const std::string held = text;
    Pass();
    Pass();
    Type("s");
    Press({Key::Backspace});
    EXPECT_EQ(text, held);
    EXPECT_TRUE(Logged("too many different characters"));
}

// Bytes that are not UTF-8 never come out of a field, whichever way they came in: the level files could not be read
// again with them.
TEST_F(TextFieldTest, BytesThatAreNotUtf8NeverComeOut) {
    // With a character beyond U+FFFF, which the field inserts itself.
    const std::string bad = "Row\U0001F3B5\xFF \xC3( \xED\xA0\x80 \xF0\x9F\x8E";
    const auto typed = [&] { Type(bad); };
    const auto pasted = [&] {
        Press({Key::LeftControl, Key::C});
        Press({Key::End});
        Press({Key::LeftControl, Key::V});
    };
    const auto edited = [&] {
        Press({Key::End});
        Type("s");
    };
    using Road = std::tuple<const char*, std::string, std::function<void()>>;
    for (const auto& [road, held, enter] :
         {Road("typed", "", typed), Road("pasted", bad, pasted), Road("held and edited", bad, edited)}) {
        text = held;
        Pass();
        Pass();
        enter();
        EXPECT_EQ(text, Strings::WellFormed(text)) << road;
        EXPECT_EQ(text.substr(0, 3), "Row") << road;
    }
}

}  // namespace
