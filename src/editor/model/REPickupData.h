#pragma once

#include <string>

#include "core/TrackEnums.h"
#include "editor/model/REElementData.h"

class RERecordReader;

/// A place where the game may put a power-up or a portal; `Kind` is the enumeration of what it puts there.
template <class Kind>
class REPickupData : public REPointData {
public:
    REPickupData() : REPointData({}) {}
    explicit REPickupData(const RERecordReader& record);

    Kind PowType() const { return m_Type; }
    void SetPowType(Kind type) { Set(m_Type, type, REChange::Type); }
    /// Percent. The game uses neither this nor the next of a portal.
    float SpawnChance() const { return m_SpawnChance; }
    void SetSpawnChance(float chance) { Set(m_SpawnChance, chance, REChange::SpawnChance); }
    bool UseGlobalChance() const { return m_UseGlobalChance; }
    void SetUseGlobalChance(bool use) { Set(m_UseGlobalChance, use, REChange::SpawnChance); }

    std::string ConstructJSONString() const;

private:
    Kind m_Type{};
    float m_SpawnChance = 0;
    bool m_UseGlobalChance = false;
};

using REPowerupData = REPickupData<PowerUpType>;
using REPortalData = REPickupData<PortalType>;
