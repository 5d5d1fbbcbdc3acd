#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace ui {
class Button;
}

/// Asks a new player for their year and month of birth, or for their age, with scrolling pickers.
/// A picker's content stands at 80 units times the number of the chosen row, counted from its first year or month.
class AgePage : public Component {
public:
    static constexpr int kNoYear = 1000;

    void Describe(Schema& schema) override;

    /// "up" or "down".
    void YearBttnPressed(std::string_view direction);
    void MonthBttnPressed(std::string_view direction);
    // For a row that was tapped.
    void SelectedAge(int year) { YearSelected = year; }
    void SelectedMonth(int month) { MonthSelected = month; }
    void Dragging() { dragging = true; }
    /// Chooses the row on which that list was let go.
    void EndDragging(bool months);
    void OkayButtonPressed();
    void ShowPopup();
    void ClosePopup();

    Ref<SceneObject> AgePageParent;
    int MinYear = 1900;
    int MaxYear = 2019;
    Ref<SceneObject> AgePrefab;  ///< A row: a button with a text.
    Ref<SceneObject> Content;
    Ref<SceneObject> MonthContent;  ///< Optional, like the two frames.
    Ref<ui::Button> OkayBttn;
    Ref<SceneObject> MonthSelectedIcon;
    Ref<SceneObject> YearSelectedIcon;
    Ref<SceneObject> errorText;
    bool ShowAge = false;          ///< The rows show ages instead of years, and there is no month list.
    bool isVerticalAlone = false;  ///< The year list's frame stands one row higher.
    int YearSelected = kNoYear;
    int MonthSelected = 1;  ///< 1 to 12.
    bool dragging = false;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    void BuildYearList();
    void BuildMonthList();
    ui::Button& AddRow(SceneObject& list, std::string name, std::string label) const;
    void AddBlankRows(SceneObject& list) const;
    bool AsksForMonth() const { return !ShowAge && MonthContent; }
    int YearRow() const;
    int YearOfRow(int row) const;
    int Age() const;
};
