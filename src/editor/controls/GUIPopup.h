#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EnumNames.h"

/// A drop-down: a button with the chosen item, which opens into the list of all items in its place. Picking one, or a
/// click that no control takes, closes it.
class GUIPopup {
public:
    /// Draws it as a row that begins with `label`, and gives the chosen index.
    int List(std::string_view label, std::span<const std::string> items);

    /// The same for the members of an enumeration that counts from 0, showing `current`.
    template <class Enum>
    Enum Choose(std::string_view label, Enum current) {
        selectedItemIndex = static_cast<int>(current);
        return static_cast<Enum>(List(label, MemberNames<Enum>()));
    }

    int GetSelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(int val) { selectedItemIndex = val; }

    /// One outside the list shows an empty label.
    int selectedItemIndex = 0;
    bool isVisible = false;

private:
    template <class Enum>
    static const std::vector<std::string>& MemberNames() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> all;
            for (const Enum member : EnumValues<Enum>()) all.emplace_back(EnumName(member));
            return all;
        }();
        return names;
    }
};
