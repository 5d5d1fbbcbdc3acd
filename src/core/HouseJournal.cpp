/*
 * Keeps a list of paid house changes as text in the preference store and builds those that the
 * houses lack. Note appends a row, Settle removes them all, and Replay parses the rows in the
 * order noted and applies them. A row states the goal rather than an increase, so applying it
 * twice changes nothing the second time.
 */
#include "core/HouseJournal.h"

#include <sstream>
#include <vector>

#include "core/SaveLoadJSON.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "run/csNurlaRun.h"
#include "track/houses/ZubboRunHouses.h"

namespace {

std::string Row(const HouseJournal::Change& change) {
    return change.upgrade < 0 ? fmt::format("unlock {}", change.house)
                              : fmt::format("step {} {} {}", change.house, change.upgrade, change.steps);
}

std::optional<HouseJournal::Change> Parse(const std::string& row) {
    std::istringstream words(row);
    std::string kind;
    HouseJournal::Change change;
    words >> kind >> change.house;
    if (kind == "step") words >> change.upgrade >> change.steps;
    // A cut row such as "step 2 1" fails the stream. A negative upgrade is refused for a step
    // because Apply would take it for an unlock.
    if (!words || (kind != "step" && kind != "unlock") || (kind == "step" && change.upgrade < 0)) return std::nullopt;
    return change;
}

/// Whether the change was missing, and is now made.
bool Apply(const HouseJournal::Change& change) {
    const auto& houses = csNurlaRun::Instance->houses;
    if (change.house < 0 || change.house >= std::ssize(houses)) return false;
    ZubboRunHouses& house = *houses[change.house];
    if (change.upgrade < 0) {
        if (house.isUnlocked) return false;
        house.Open();
        return true;
    }
    if (change.upgrade >= std::ssize(house.upgrades)) return false;
    bool built = false;
    // `steps` is the total to reach: with 1 built and 3 asked, steps 2 and 3 are restored. The
    // loop relies on RestoreStep to raise upgradeStep or set complete; otherwise it would not end.
    while (house.upgrades[change.upgrade].upgradeStep < change.steps && !house.upgrades[change.upgrade].complete) {
        house.RestoreStep(change.upgrade);
        built = true;
    }
    return built;
}

}  // namespace

void HouseJournal::Note(const Change& change) {
    const std::string rows = Preferences::GetString(key);
    Preferences::SetString(key, rows.empty() ? Row(change) : rows + ';' + Row(change));
}

void HouseJournal::Settle() {
    // Without rows there is nothing to commit, so the flush is spared.
    if (!Preferences::HasKey(key)) return;
    Preferences::DeleteKey(key);
    Preferences::Flush();
}

void HouseJournal::Replay() {
    if (!Preferences::HasKey(key)) return;
    bool missing = false;
    for (const std::string& row : Strings::Split(Preferences::GetString(key), ';')) {
        const std::optional<Change> change = Parse(row);
        if (!change) {
            Log::Warning("HouseJournal: the row \"{}\" means nothing", row);
        } else if (Apply(*change)) {
            Log::Info("HouseJournal: \"{}\" was paid for but missing from the house file", row);
            missing = true;
        }
    }
    // Written whole, the file settles the rows; when it cannot be, they stay for the next save or start.
    missing ? static_cast<void>(SaveLoadJSON::Save()) : Settle();
}
