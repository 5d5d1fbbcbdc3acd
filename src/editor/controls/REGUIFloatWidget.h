#pragma once

#include <string>
#include <string_view>

#include "editor/REUtility.h"

/// A labelled number field. What is typed becomes its number when the editing ends; text that is no number stays in
/// the field and changes nothing.
class REGUIFloatWidget {
public:
    /// The name must outlive the widget.
    explicit REGUIFloatWidget(std::string_view name, float defaultValue = 0) : m_Name(name) { SetValue(defaultValue); }

    /// Draws it as a row of its own and gives its number.
    float OnDraw();
    /// The same, as the next part of a row.
    float OnDrawInRow();

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    void ParseTextValue(std::string text);

private:
    float DrawField();

    std::string_view m_Name;
    int m_Serial = REUtility::DrawCalls++;
    std::string m_TextString;
    /// The text that was last turned into a number.
    std::string m_PreviousTextString;
    float m_Value = 0;
};
