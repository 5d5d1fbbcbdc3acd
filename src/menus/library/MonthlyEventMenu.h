#pragma once

#include "menus/MenuFwd.h"

/// A popup's count of the days and hours that were left in the month when it first appeared.
class MonthlyEventMenu : public Component {
public:
    void Describe(Schema& schema) override;

    void TopEventItemClicked() {}
    void BotEventItemClicked() {}

    Ref<ui::Button> TopEntryBttn, BotEntryBttn;
    Ref<ui::Text> PopupTimerText;
    std::string DaysLeft, HoursLeft;

private:
    void BeforeFirstFrame() override;
};
