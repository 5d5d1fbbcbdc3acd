/*
 * Keeps the live board records in one list, filled on creation and emptied on destruction, and
 * searches it by id or name. Ownership is read from the preferences and remembered in the record
 * once it is true, while the selected board is kept in the player data.
 */
#include "metagame/characters/HoverboardData.h"

#include "core/PlayerData.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "progression/ZubboRunMission.h"

REGISTER_COMPONENT(HoverboardData);

HoverboardData* HoverboardData::GetDataForID(int ID) {
    return FindRecord(BikeDataList, &RosterRecord::CharacterId, ID);
}

HoverboardData* HoverboardData::GetDataForName(std::string_view name) {
    return FindRecord(BikeDataList, &RosterRecord::Name, name);
}

HoverboardData* HoverboardData::GetDataForType(int type) {
    HoverboardData* record = GetDataForID(type);
    if (!record) ThrowUnknownType(type);
    return record;
}

int HoverboardData::GetPriceForType(int type) {
    const HoverboardData* record = GetDataForID(type);
    return record ? record->Price : -1;
}

bool HoverboardData::GetIsSpecialCostume(int type) {
    const HoverboardData* record = GetDataForID(type);
    // An unknown id answers false here, where GetDataForType would throw.
    return record && record->IsSpecial;
}

void HoverboardData::WhenCreated() {
    BikeDataList.push_back(this);
}

void HoverboardData::WhenDestroyed() {
    std::erase_if(BikeDataList, [this](const HoverboardData* record) { return !record || record == this; });
}

ZRMissionType HoverboardData::OwningAward() const {
    return ZRMissionType::OwnBoards;
}

bool HoverboardData::IsUnlocked() {
    if (!isUnlocked && IsFree) Unlock();
    // Only a stored 1 is remembered; a locked board reads the preferences again at each call.
    if (!isUnlocked) isUnlocked = Preferences::GetInt(UnlockKey) == 1;
    return isUnlocked;
}

bool HoverboardData::IsEquipped() const {
    return PlayerData::BikeSelected() == CharacterId;
}

void HoverboardData::SetAsSelected() {
    // A locked board is refused without a message, so a purchase must unlock it before selecting
    // it.
    if (!IsUnlocked()) return;
    PlayerData::SetBikeSelected(CharacterId);
    PlayerData::SaveAll();
}
