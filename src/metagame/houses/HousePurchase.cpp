#include "metagame/houses/HousePurchase.h"

#include <optional>

#include "menus/MessageBox.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

namespace {

/// The store's count of writes when the player was last told; none while untold.
std::optional<int> toldAtWrites;

/// Once, and again only after a save has succeeded since.
void TellNotSaved() {
    if (toldAtWrites == Preferences::Writes()) return;
    toldAtWrites = Preferences::Writes();
    MessageBox::Show("NOT SAVED!", "There is no room left to save your progress.");
}

}  // namespace

bool HousePurchase::Commit(const HouseJournal::Change& change, const std::function<void()>& pay,
                           const std::function<void()>& refund) {
    Preferences::Snapshot before = Preferences::Keep();
    // The row first, so that no flush can take the payment without it.
    HouseJournal::Note(change);
    pay();
    if (Preferences::Flush()) return true;
    refund();
    Preferences::Restore(std::move(before));
    Log::Warning("HousePurchase: refused, since the preference store cannot be written");
    TellNotSaved();
    return false;
}
