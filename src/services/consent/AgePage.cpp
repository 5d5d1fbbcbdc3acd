/*
 * Turns a year and month picker, or an age picker, into an age for AgeGate. Step buttons, a tapped
 * row and a released list only set YearSelected and MonthSelected; EveryFrame then glides each
 * list to the chosen row, so the selection is the state and the scroll height follows it. YearRow
 * and YearOfRow translate between years and rows around the extra row for no year, and must change
 * together.
 */
#include "services/consent/AgePage.h"

#include <array>
#include <cmath>

#include "platform/device/DateTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/csNurlaRun.h"
#include "services/consent/AgeGate.h"

namespace {

constexpr std::array kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMonthCount = kMonths.size();
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2019;
/// The row that stands for no year, on which the list opens, follows this year's.
constexpr int kYearBeforeBlank = 2003;
// 2004 - 1900 = 104: the years 1900 to 2003 fill rows 0 to 103, so 2004 stands in row 105.
constexpr int kNoYearRow = kYearBeforeBlank + 1 - kFirstYear;
constexpr float kRowSpacing = 80;
/// Of the distance left to the chosen row.
constexpr float kGlideEachFrame = 0.26f;

void SetHeight(SceneObject& list, float y) {
    const Vec3 position = list.LocalPosition();
    list.SetLocalPosition({position.x, y, position.z});
}

void GlideToRow(SceneObject& list, int row) {
    SetHeight(list, Lerp(list.LocalPosition().y, kRowSpacing * row, kGlideEachFrame));
}

int NearestRow(const SceneObject& list, float rowsAhead = 0) {
    return static_cast<int>(std::nearbyint(list.LocalPosition().y / kRowSpacing + rowsAhead));
}

// The index is counted from the children present now, so call this once the rows are made.
void BringToFront(SceneObject* frame) {
    if (frame) frame->SetSiblingIndex(static_cast<int>(frame->Parent()->Children().size()) - 1);
}

int StepOf(std::string_view direction) {
    return direction == "up" ? 1 : direction == "down" ? -1 : 0;
}

}  // namespace

REGISTER_COMPONENT(AgePage);

void AgePage::Describe(Schema& schema) {
    FIELD(AgePageParent);
    FIELD(MinYear);
    FIELD(MaxYear);
    FIELD(AgePrefab);
    FIELD(Content);
    FIELD(MonthContent);
    FIELD(OkayBttn);
    FIELD(MonthSelectedIcon);
    FIELD(YearSelectedIcon);
    FIELD(errorText);
    FIELD(ShowAge);
    FIELD(isVerticalAlone);
    FIELD(YearSelected);
    FIELD(MonthSelected);
    OPERATION(YearBttnPressed);
    OPERATION(MonthBttnPressed);
    OPERATION(Dragging);
    OPERATION(EndDragging);
    OPERATION(OkayButtonPressed);
}

// The first step away from the blank row lands on the year next to it: 2004 for up, 2003 for down.
// An unknown word has to return early, or it would choose 2003 there.
void AgePage::YearBttnPressed(std::string_view direction) {
    const int step = StepOf(direction);
    if (step == 0) return;
    const int besideBlank = step > 0 ? kYearBeforeBlank + 1 : kYearBeforeBlank;
    YearSelected = YearSelected == kNoYear ? besideBlank : std::clamp(YearSelected + step, kFirstYear, kLastYear);
}

void AgePage::MonthBttnPressed(std::string_view direction) {
    MonthSelected = std::clamp(MonthSelected + StepOf(direction), 1, kMonthCount);
}

void AgePage::EndDragging(bool months) {
    dragging = false;
    if (months) {
        // Row 0 is January, hence the 1: a list let go at height 170 gives 170 / 80 + 1 = 3.125,
        // so month 3.
        MonthSelected = std::clamp(NearestRow(*MonthContent, 1), 1, kMonthCount);
    } else {
        // EveryFrame adds the same offset when it glides; if it were not taken off here, each drag
        // would end one row further on.
        YearSelected = YearOfRow(NearestRow(*Content) - isVerticalAlone);
    }
}

void AgePage::OkayButtonPressed() {
    // Either value would give an age of a thousand years or more, so the page stays open and
    // nothing is stored.
    if (YearSelected == 0 || YearSelected == kNoYear) return errorText->SetActive(true);
    AgeGate::StoreAge(Age());
    ClosePopup();
}

void AgePage::ShowPopup() {
    AgePageParent->SetActive(true);
}

void AgePage::ClosePopup() {
    csNurlaRun::Instance->IsInvincible = true;
    AgeGate::Close(*AgePageParent);
}

void AgePage::BeforeFirstFrame() {
    BuildYearList();
    if (AsksForMonth()) BuildMonthList();
    BringToFront(YearSelectedIcon);
}

void AgePage::EveryFrame() {
    OkayBttn->interactable = YearSelected != kNoYear;
    // Gliding during a drag would pull the list back to the old selection while the player moves
    // it.
    if (dragging) return;
    if (AsksForMonth()) GlideToRow(*MonthContent, MonthSelected - 1);
    GlideToRow(*Content, YearRow() + isVerticalAlone);
}

void AgePage::BuildYearList() {
    const int thisYear = DateTime::Now().Year();
    const auto addChoice = [this](int year, const std::string& label) {
        AddRow(*Content, label, label).onClick.Add([this, year] { SelectedAge(year); });
    };
    AddBlankRows(*Content);
    // Row numbers are counted from kFirstYear, so MinYear has to equal it, and the range has to
    // include 2003 for the blank row to be made.
    for (int year = MinYear; year <= MaxYear; ++year) {
        addChoice(year, std::to_string(ShowAge ? thisYear - year : year));
        if (year == kYearBeforeBlank) addChoice(kNoYear, "- - - -");
    }
    if (!ShowAge) AddBlankRows(*Content);
    // A little short of its row, so that the list is seen to move.
    SetHeight(*Content, kRowSpacing * (kNoYearRow - 2));
}

void AgePage::BuildMonthList() {
    AddBlankRows(*MonthContent);
    for (int index = 0; index < kMonthCount; ++index) {
        ui::Button& row = AddRow(*MonthContent, std::to_string(index), kMonths[index]);
        row.onClick.Add([this, index] { SelectedMonth(index + 1); });
    }
    AddBlankRows(*MonthContent);
    BringToFront(MonthSelectedIcon);
}

ui::Button& AgePage::AddRow(SceneObject& list, std::string name, std::string label) const {
    SceneObject& row = Scene::Instantiate(*AgePrefab, list);
    row.SetName(std::move(name));
    row.GetInChildren<ui::Text>()->text = std::move(label);
    return *row.Get<ui::Button>();
}

void AgePage::AddBlankRows(SceneObject& list) const {
    // As many as show above or below the chosen row.
    for (int i = 0; i < 2; ++i) AddRow(list, "Blank", "").interactable = false;
}

int AgePage::YearRow() const {
    if (YearSelected == kNoYear) return kNoYearRow;
    return YearSelected - kFirstYear + (YearSelected > kYearBeforeBlank ? 1 : 0);
}

// The way back from YearRow: row 105 gives 1900 + 105 - 1 = 2004. Rows beyond either end of the
// list give 1900 or 2019.
int AgePage::YearOfRow(int row) const {
    return std::clamp(kFirstYear + row - (row > kNoYearRow ? 1 : 0), kFirstYear, kLastYear);
}

// In June 2025, a player born in June 2010 counts as 14 and one born in May 2010 as 15. With
// ShowAge the plain difference gives back the number shown on the row.
int AgePage::Age() const {
    const DateTime today = DateTime::Now();
    // The day is not asked, so a birthday in this month counts as still to come.
    const bool birthdayToCome = !ShowAge && MonthSelected >= today.Month();
    return today.Year() - YearSelected - (birthdayToCome ? 1 : 0);
}
