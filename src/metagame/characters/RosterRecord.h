#pragma once

#include <string>
#include <vector>

#include "menus/MenuFwd.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

enum class ZRMissionType;

/// What the records of characters and hoverboards share: an identity, a price and a stored unlock flag.
class RosterRecord : public Component {
public:
    /// How `Unlock` stores the flag. Characters are read back only as `BasicScramble`, boards only as `Unsecure`.
    enum class SaveType { Unsecure, BasicScramble };

    RosterRecord();
    void Describe(Schema& schema) override;

    /// Sets and stores the flag, without flushing the store.
    void Unlock();
    /// Makes it the player's choice and flushes the store; a locked one is ignored.
    virtual void SetAsSelected() = 0;
    void UnlockAndSelect();
    void ShowGameObject();
    void HideGameObject();
    /// What the player pays: the sign of `Price` means nothing.
    int Cost() const { return std::abs(Price); }

    SaveType m_SaveType = SaveType::Unsecure;
    int CharacterId = 0;  ///< Its place in the model registry's list.
    std::string Name;
    std::string Description;
    std::string UnlockKey;  ///< The preference key of its flag: never change one.
    bool IsFree = false;
    bool isUnlocked = false;         ///< Follows the stored flag once `IsUnlocked` has been asked.
    bool isPremiumCurrency = false;  ///< Priced in keys.
    int Price = 0;
    Ref<SceneObject> GameObjectData;

    // Designers' notes, on which nothing depends.
    int PosOnBar = 0;
    bool IsSpecial = false, IsPermaLocked = false, IsMobileExclusive = false, IsMonthlyCollectable = false;
    bool UseWingRotationOverride = false, UsingV2AnimationNames = false;
    std::string PrefabName, ResourcePath, ResourcePathIdle, CollectableCutoffDate;
    Vec3 BasePositionOffset;
    Ref<ui::Image> UnlockedSprite;

protected:
    /// The first record of the list whose field has that value.
    template <class Record, class Field, class Value>
    static Record* FindRecord(const std::vector<Ref<Record>>& records, Field RosterRecord::*field, const Value& value) {
        for (Record* record : records) {
            if (record && record->*field == value) return record;
        }
        return nullptr;
    }
    [[noreturn]] static void ThrowUnknownType(int type);

private:
    /// The award that counts records of this kind.
    virtual ZRMissionType OwningAward() const = 0;
};
