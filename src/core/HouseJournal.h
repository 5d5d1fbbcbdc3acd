#pragma once

#include <string>

/// The changes to the house file that the preference store has paid for but the file may not hold yet. A purchase
/// commits its payment together with a row naming its change, in one flush; then the file is written, and a file
/// written whole clears every row. At start, a row that a kill or a failed write left behind is built into the file.
class HouseJournal {
public:
    /// A key of its own in the preference store: rows apart by ';', each "step HOUSE UPGRADE STEPS" or "unlock HOUSE".
    static constexpr const char* key = "HouseJournal";

    /// Upgrade `upgrade` of house `house` built to `steps` steps, or (for an upgrade of -1) the house unlocked.
    struct Change {
        int house = 0;
        int upgrade = -1;
        int steps = 0;
    };
    static Change Step(int house, int upgrade, int steps) { return {house, upgrade, steps}; }
    static Change Unlock(int house) { return {house, -1, 0}; }

    /// Adds the change's row, in memory: the next flush commits it with whatever else has been set.
    static void Note(const Change& change);
    /// The house file has been written whole from memory, so it holds every change noted: the rows go.
    static void Settle();
    /// Once both stores are read at start: builds into the houses every change of a row that they lack, writes the
    /// house file if anything was missing, and clears the rows.
    static void Replay();
};
