/*
 * Writes the time left in the current month into a label once, before the first frame, and
 * connects two buttons that may be absent.
 */
#include "menus/library/MonthlyEventMenu.h"

#include "platform/device/DateTime.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(MonthlyEventMenu);

void MonthlyEventMenu::Describe(Schema& schema) {
    FIELD(TopEntryBttn);
    FIELD(BotEntryBttn);
    FIELD(PopupTimerText);
}

void MonthlyEventMenu::BeforeFirstFrame() {
    const DateTime now = DateTime::Now();
    // Today is left to the hours, and a started hour counts as whole: the 30th of a 31-day month
    // at 22:30 gives "1d 2h".
    DaysLeft = std::to_string(DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day());
    HoursLeft = std::to_string(24 - now.Hour());
    PopupTimerText->text = DaysLeft + "d " + HoursLeft + "h";
    if (TopEntryBttn) TopEntryBttn->onClick.Add(this, &MonthlyEventMenu::TopEventItemClicked);
    if (BotEntryBttn) BotEntryBttn->onClick.Add(this, &MonthlyEventMenu::BotEventItemClicked);
}
