// Starting, waiting, checking and reporting.

#include <fstream>

#include "Command.h"
#include "Player.h"
#include "platform/device/DateTime.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace {

// Takes the text only when strtod consumes all of it: "1.5" gives 1.5, "1.5s" gives nothing. Empty
// text needs its own test, because there the end pointer also rests on a terminator.
std::optional<double> AsNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return text.empty() || *end ? std::nullopt : std::optional(value);
}

bool Equals(const JsonNode& found, const std::string& wanted) {
    if (found.IsNull()) return wanted == "null" || wanted.empty();
    // Text is compared first, then value, so that "1" equals "1.0". Testing that the wanted text
    // is a number matters: two empty optionals compare equal, and without it any two words would
    // match.
    return found.AsText() == wanted || (AsNumber(wanted) && AsNumber(wanted) == AsNumber(found.AsText()));
}

/// Of a list an item, of an object a key, of a text a part.
bool Has(const JsonNode& found, const std::string& wanted) {
    if (found.IsObject()) return found.Has(wanted);
    if (!found.IsArray()) return found.AsText().find(wanted) != std::string::npos;
    return std::ranges::any_of(found, [&](const JsonNode& item) { return Equals(item, wanted); });
}

bool Holds(const Arguments& arguments) {
    // The tests below go by position in this list: 0 and 1 are equality, 2 and 3 membership, 4 to
    // 7 order. In each of the first two pairs the second is the negation of the first.
    const int comparison = arguments.Choice(1, {"==", "!=", "has", "lacks", "<", ">", "<=", ">="});
    const JsonNode found = DumpMember::Read(arguments.Text(0));
    const std::string& wanted = arguments.Text(2);
    if (comparison < 2) return Equals(found, wanted) == (comparison == 0);
    if (comparison < 4) return Has(found, wanted) == (comparison == 2);

    const std::optional<double> number = AsNumber(wanted);
    if (!number) throw ScriptError('"' + wanted + "\" is not a number");
    // A field that is not a number becomes NAN, which is unordered, so all four comparisons are
    // false and "until" goes on waiting. Only a wrong number in the script itself throws.
    const std::partial_ordering order = AsNumber(found.AsText()).value_or(NAN) <=> *number;
    // "<=" is choice 6, so it takes entry 2, is_lteq.
    return std::array{std::is_lt(order), std::is_gt(order), std::is_lteq(order), std::is_gteq(order)}[comparison - 4];
}

[[noreturn]] void Fail(const Arguments& arguments) {
    throw CommandFailure("found " + DumpMember::Read(arguments.Text(0)).ToString());
}

void Print(const JsonNode& line) {
    fmt::print("{}\n", line.ToString());
    // Without the flush, a line could sit in the buffer while a program reading through a pipe
    // waits for it.
    std::fflush(stdout);
}

const Command kStart("start", [](Player& player, const Arguments&) { player.Start(); });
const Command kQuit("quit", [](Player& player, const Arguments&) { player.Quit(); });
const Command kInclude("include FILE", [](Player& player, const Arguments& args) { player.Include(args.Text(0)); });
const Command kAllow("allow TEXT", [](Player& player, const Arguments& args) { player.AllowErrors(args.Text(0)); });

const Command kWait("wait SECONDS", [](Player& player, const Arguments& args) { player.Wait(args.Seconds(0)); });
const Command kStall("stall SECONDS", [](Player& player, const Arguments& args) { player.Frame(args.Seconds(0)); });
// Back, when negative: a clock that was wrong and is put right.
const Command kClock("clock SECONDS",
                     [](Player&, const Arguments& args) { DateTime::Advance(TimeSpan::FromSeconds(args.Double(0))); });

const Command kExpect("expect FIELD OP VALUE", [](Player&, const Arguments& args) {
    if (!Holds(args)) Fail(args);
});

const Command kUntil("until FIELD OP VALUE SECONDS", [](Player& player, const Arguments& args) {
    // The field is read anew each time the condition is asked, and once more for the failure
    // message.
    if (!player.WaitUntil([&] { return Holds(args); }, args.Seconds(3))) Fail(args);
});

const Command kShot("shot FILE", [](Player& player, const Arguments& args) {
    // A failed open, write or flush leaves the stream in a failed state, so one test covers all
    // three. Without the flush, a late write error would show only when the temporary is
    // destroyed, where nobody looks.
    if (!(std::ofstream(args.Text(0), std::ios::binary) << player.Photograph().EncodePng() << std::flush)) {
        throw CommandFailure("cannot write the file");
    }
});

const Command kDump("dump [FIELD]", [](Player&, const Arguments& args) {
    Print(args.Count() ? DumpMember::Read(args.Text(0)) : DumpMember::ReadAll());
});

const Command kStats("stats", [](Player& player, const Arguments&) { Print(player.TakeStats()); });

const DumpMember kScene("scene", [] { return Scene::Name(); });

const DumpMember kCamera("camera", [] {
    const Camera* camera = Camera::Main();
    if (!camera) return JsonNode();
    return JsonNode::Object().Set("projection", camera->orthographicSize > 0 ? "orthographic" : "perspective");
});

}  // namespace
