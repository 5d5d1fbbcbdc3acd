#pragma once

#include <string>
#include <string_view>

#include "editor/RESettings.h"
#include "editor/REUtility.h"
#include "platform/gui/Gui.h"
#include "platform/text/Numbers.h"

/// Controls whose state is their caller's.
class EditorGUIWidget {
public:
    /// A labelled number field. Gives `defaultVal` unless the user has just changed the text into a number.
    static float FloatArea(std::string_view title, std::string& textBoxText, float defaultVal) {
        const std::string label = std::string(title) + ':';
        const gui::Scope row = gui::Row();
        REUtility::Label(label);
        const bool changed = gui::TextField(label, textBoxText, RESettings::NumberFieldWidth).changed;
        return changed ? Numbers::ParseFloat(textBoxText).value_or(defaultVal) : defaultVal;
    }
};
