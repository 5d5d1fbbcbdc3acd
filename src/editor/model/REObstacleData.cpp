/*
 * Loads an obstacle from its record, keeps its nodes editable and writes it back as JSON. Loading
 * splits the stored coins into sets and loose ones, and ConstructJSONString joins them again.
 * Nodes are read through Node and changed through SetNode, so both agree on what stands in for a
 * missing one.
 */
#include "editor/model/REObstacleData.h"

#include "editor/model/RERecord.h"

// CoinSetData is declared before m_LooseCoins, so it exists when ReadCoins fills it. A missing
// rotationSpeed gives 1, one that is present but empty or unreadable gives 0.
REObstacleData::REObstacleData(const RERecordReader& record)
    : m_Values{.type = record.Member<QNObstacleType>("type"),
               .locationNodes = record.Vectors("locationNodes"),
               .rotationNodes = record.Vectors("rotationNodes"),
               .activation = record.Number("activationDistance"),
               .rotationActivation = record.Number("rotationActivationDistance"),
               .wrapMode = record["wrapMode"].AsText(),
               .speed = record.Number("speed"),
               .rotationSpeed = record.Number("rotationSpeed", record.Has("rotationSpeed") ? 0 : 1),
               .animation = record.Member("animation", ObstacleAnimationType::DEFAULT),
               .hitSound = record.Member("hitSound", ObstacleHitSound::DEFAULT),
               .idleSound = record.Member("idleSound", ObstacleIdleSound::DEFAULT)},
      m_LooseCoins(RECoinSetData::ReadCoins(record, CoinSetData)) {}

Vec3 REObstacleData::Node(const std::vector<Vec3>& nodes, std::size_t index) {
    return nodes.empty() ? Vec3() : nodes[std::min(index, nodes.size() - 1)];
}

void REObstacleData::SetNode(std::vector<Vec3>& nodes, std::size_t index, Vec3 value, REChange change) {
    // Returning here keeps a short list short when the value equals the node that stands in.
    if (AreEqual(Node(nodes, index), value)) return;
    // With the single node (1, 0, 0), setting index 1 to (4, 0, 0) gives (1, 0, 0), (4, 0, 0).
    if (nodes.size() < 2) nodes.resize(2, Node(nodes, 0));
    Set(nodes[index], value, change);
}

std::string REObstacleData::ConstructJSONString() const {
    RERecord record;
    record.Pair("type", m_Values.type)
        .Vectors("locationNodes", m_Values.locationNodes)
        .Vectors("rotationNodes", m_Values.rotationNodes);
    RECoinSetData::WriteCoins(m_LooseCoins, CoinSetData, record);
    return record.Pair("scale", m_Values.scale)
        .Pair("activationDistance", m_Values.activation)
        .Pair("rotationActivationDistance", m_Values.rotationActivation)
        .Pair("wrapMode", m_Values.wrapMode)
        .Pair("speed", m_Values.speed)
        .Pair("rotationSpeed", m_Values.rotationSpeed)
        .Pair("animation", m_Values.animation)
        .Pair("hitSound", m_Values.hitSound)
        .Pair("idleSound", m_Values.idleSound)
        .Text();
}
