#include "metagame/characters/RosterRecord.h"

#include <fmt/format.h>

#include "core/PlayerData.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "progression/ZRMissionManager.h"
#include "run/OptionalObject.h"

RosterRecord::RosterRecord() {
    // The houses, the awards and the word hunt look records up while they are being created.
    SetOrder(-100);
}

void RosterRecord::Describe(Schema& schema) {
    FIELD(m_SaveType);
    FIELD(CharacterId);
    FIELD(Name);
    FIELD(Description);
    FIELD(UnlockKey);
    FIELD(IsFree);
    FIELD(isUnlocked);
    FIELD(isPremiumCurrency);
    FIELD(Price);
    FIELD(GameObjectData);
    FIELD(PosOnBar);
    FIELD(IsSpecial);
    FIELD(IsPermaLocked);
    FIELD(IsMobileExclusive);
    FIELD(IsMonthlyCollectable);
    FIELD(UseWingRotationOverride);
    FIELD(UsingV2AnimationNames);
    FIELD(PrefabName);
    FIELD(ResourcePath);
    FIELD(ResourcePathIdle);
    FIELD(CollectableCutoffDate);
    FIELD(BasePositionOffset);
    FIELD(UnlockedSprite);
}

void RosterRecord::Unlock() {
    // Counting the records asks each whether it is unlocked, which brings a free board back here: mark it first.
    isUnlocked = true;
    if (m_SaveType == SaveType::Unsecure) {
        Preferences::SetInt(UnlockKey, 1);
    } else {
        PlayerData::SetIntSecure(UnlockKey, 1);
    }
    if (ZRMissionManager::Manager) ZRMissionManager::Manager->UpdateMission(OwningAward());
}

void RosterRecord::UnlockAndSelect() {
    Unlock();
    SetAsSelected();
}

void RosterRecord::ShowGameObject() {
    SwitchIfSet(GameObjectData, true);
}

void RosterRecord::HideGameObject() {
    SwitchIfSet(GameObjectData, false);
}

void RosterRecord::ThrowUnknownType(int type) {
    throw std::runtime_error(fmt::format("QNCharacterData.GetDataForType Exception: {}", type));
}
