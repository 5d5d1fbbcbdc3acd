/*
 * Tells whether today lies within a yearly event, by reading both dates into the day and month
 * fields and comparing them with the clock.
 */
#include "track/events/EventTheme.h"

#include "platform/device/DateTime.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"

REGISTER_COMPONENT(EventTheme);

namespace {

bool ReadDayAndMonth(std::string_view date, int& day, int& month) {
    if (date.size() < std::string_view("dd/MM").size()) return false;
    // Text that is no number becomes 0, which the range check below refuses.
    day = Numbers::ParseInt(date.substr(0, 2)).value_or(0);
    month = Numbers::ParseInt(date.substr(3, 2)).value_or(0);
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

}  // namespace

void EventTheme::Describe(Schema& schema) {
    FIELD(startDate);
    FIELD(endDate);
    FIELD(hoverboardSkinSprite);
    FIELD(hoverboardIndex);
    FIELD(characterSkinSprite);
    FIELD(characterSkinIndex);
    FIELD(eventSprite);
    FIELD(eventBannerSprite);
    FIELD(eventPickupMaterial);
}

bool EventTheme::CheckIfActive() {
    if (!ReadDayAndMonth(startDate, startDay, startMonth) || !ReadDayAndMonth(endDate, endDay, endMonth)) return false;
    const DateTime now = DateTime::Now();
    const std::pair today(now.Month(), now.Day());
    // Pairs compare the month first. From "20/12" to "27/12" the event runs on the 20th through
    // the 26th; equal dates leave no day at all.
    return std::pair(startMonth, startDay) <= today && today < std::pair(endMonth, endDay);
}
