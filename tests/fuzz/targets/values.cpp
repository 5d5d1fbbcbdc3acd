// Any bytes as one of the single values that come from files, preferences and the remote configuration. The first
// byte picks the reader, the rest is the text. Readers refuse what they cannot read; they never fail otherwise.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "FuzzGame.h"
#include "core/helpers/FloatExtensions.h"
#include "core/helpers/JSONParsing.h"
#include "core/helpers/JsonHelper.h"
#include "platform/device/DateTime.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "progression/DayRewards.h"
#include "track/level/DWTileLoader.h"

namespace {

/// Each is a stored member, read as the game reads it, with its default.
void ReadMembers(std::string_view text) {
    const std::optional<JsonNode> node = JsonNode::Parse(text);
    if (!node) return;
    for (const JsonNode& member : *node) {
        (void)JSONParsing::SafeParse(*node, member.Key(), true);
        (void)JSONParsing::SafeParse(*node, member.Key(), 1);
        (void)JSONParsing::SafeParse(*node, member.Key(), 1.f);
        (void)JSONParsing::SafeParse(*node, member.Key(), Vec3(1));
    }
}

/// A stored list of numbers, as the preferences keep one.
void ReadNumbers(std::string_view text) {
    (void)JsonMapping::ReadArray<int>(JsonMapping::Parsed(text));
    (void)JsonMapping::ReadArray<float>(JsonMapping::Parsed(text));
    (void)JsonMapping::ReadArray<bool>(JsonMapping::Parsed(text));
}

void ReadDate(std::string_view text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (date && !DateTime::Parse(date->ToString())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = FuzzGame::Text(data + 1, size - 1);
    try {
        switch (data[0] % 11) {
            case 0: (void)Numbers::ParseInt(text); break;
            case 1: (void)Numbers::ParseLong(text); break;
            case 2: (void)Numbers::ParseFloat(text); break;
            case 3: (void)Numbers::ParseDouble(text); break;
            case 4: (void)FloatExtensions::FloatForeignCharacterParse(text); break;
            case 5: (void)JSONParsing::JSONToVec3(text); break;
            case 6: (void)DWTileLoader::GetVectorFromString(text); break;
            case 7: (void)DayRewards::Parse(text); break;
            case 8: ReadDate(text); break;
            case 9: ReadNumbers(text); break;
            default: ReadMembers(text); break;
        }
    } catch (const std::invalid_argument&) {
        // The reader's own refusal.
    } catch (const std::runtime_error&) {
        // Likewise.
    }
    return 0;
}
