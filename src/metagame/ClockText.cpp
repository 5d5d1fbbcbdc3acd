#include "metagame/ClockText.h"

#include <fmt/format.h>

std::string ClockText(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}
