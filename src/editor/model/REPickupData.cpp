/*
 * Reads a power-up or portal place from its record and writes it back with the same four members.
 */
#include "editor/model/REPickupData.h"

#include "editor/model/RERecord.h"
#include "platform/text/Numbers.h"
#include "track/level/DWTile.h"

// Without a "chance", a power-up takes the one of a default DWPowerupDefinition and a portal 0.
template <class Kind>
REPickupData<Kind>::REPickupData(const RERecordReader& record)
    : REPointData(record.Vector("location")),
      m_Type(record.Member<Kind>("type")),
      m_SpawnChance(record.Number("chance", std::is_same_v<Kind, PowerUpType> ? DWPowerupDefinition().Chance : 0)),
      m_UseGlobalChance(record.Truth("UseGlobalChance", true)) {}

template <class Kind>
std::string REPickupData<Kind>::ConstructJSONString() const {
    return RERecord()
        .Pair("type", m_Type)
        .Pair("chance", Numbers::Shortest(m_SpawnChance))
        .Pair("location", Position())
        .Pair("UseGlobalChance", m_UseGlobalChance)
        .Text();
}

// The template's members are defined here, out of sight of other sources, so a further kind needs
// its own line.
template class REPickupData<PowerUpType>;
template class REPickupData<PortalType>;
