#pragma once

#include <string>

#include "core/GameConstants.h"
#include "editor/model/RECoinRowData.h"
#include "track/level/LevelEnums.h"

class RERecordReader;

/// An arc of coins that follows a jump. The game lays it for the run speed of the moment; the editor shows it for
/// `CurrentSpeed`.
class RECoinCurveData : public RECoinRowData {
public:
    RECoinCurveData();
    explicit RECoinCurveData(const RERecordReader& record);

    float CurrentSpeed() const { return m_CurrentSpeed; }
    void SetCurrentSpeed(float speed) { Set(m_CurrentSpeed, speed, REChange::CoinLayout); }
    // About how many coins it has at the least and the greatest run speed.
    int MinCoins() const { return m_MinCoins; }
    void SetMinCoins(int count) { Set(m_MinCoins, count, REChange::CoinLayout); }
    int MaxCoins() const { return m_MaxCoins; }
    void SetMaxCoins(int count) { Set(m_MaxCoins, count, REChange::CoinLayout); }
    CoinJumpType JumpType() const { return m_JumpType; }
    void SetJumpType(CoinJumpType type) { Set(m_JumpType, type, REChange::CoinLayout); }
    /// The position is the arc's middle, not its start.
    bool FromCenter() const { return m_FromCenter; }
    void SetFromCenter(bool fromCenter) { Set(m_FromCenter, fromCenter, REChange::CoinLayout); }

    void UpdateCoinPositions() override;
    std::string ConstructJSONString() const;

private:
    float m_CurrentSpeed = GameConstants::MinSpeed;
    int m_MinCoins = 6;
    int m_MaxCoins = 12;
    bool m_FromCenter = false;
    CoinJumpType m_JumpType = CoinJumpType::STANDARD;
};
