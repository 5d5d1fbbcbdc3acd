/*
 * Keeps a number and its text side by side: drawing edits the text, and the number follows once
 * the field has lost the focus and the text differs from the one last parsed.
 */
#include "editor/controls/REGUIFloatWidget.h"

#include <fmt/format.h>

#include "editor/RESettings.h"
#include "platform/gui/Gui.h"
#include "platform/text/Numbers.h"

float REGUIFloatWidget::OnDraw() {
    const gui::Scope row = gui::Row();
    REUtility::Label(fmt::format("{}:", m_Name));
    gui::AlignRight(RESettings::NumberFieldWidth);
    return DrawField();
}

float REGUIFloatWidget::OnDrawInRow() {
    REUtility::Label(fmt::format("{}:", m_Name));
    return DrawField();
}

float REGUIFloatWidget::DrawField() {
    // The serial number keeps fields of the same name apart, such as the X of two vectors.
    const gui::Scope unique = gui::Identity(fmt::format("REGUIFloatWidget{}", m_Serial));
    const bool isEditing =
        gui::TextField(fmt::format("{}:", m_Name), m_TextString, RESettings::NumberFieldWidth).focused;
    if (!isEditing && m_TextString != m_PreviousTextString) ParseTextValue(m_TextString);
    return m_Value;
}

void REGUIFloatWidget::SetValue(float value) {
    // More decimals would not fit, and the start of "1.2e-07" would mislead.
    constexpr float kThousandths = 1000;
    m_Value = value;
    // 1.23456 is shown as 1.235 while `m_Value` keeps all its digits. Adding 0 turns the -0 that
    // -0.0001 rounds to into a plain 0.
    m_PreviousTextString = m_TextString = Numbers::Shortest(std::round(value * kThousandths) / kThousandths + 0.f);
}

void REGUIFloatWidget::ParseTextValue(std::string text) {
    m_Value = Numbers::ParseFloat(text).value_or(m_Value);
    // Text that failed to parse is recorded too, or each later draw would try it again.
    m_PreviousTextString = m_TextString = std::move(text);
}
