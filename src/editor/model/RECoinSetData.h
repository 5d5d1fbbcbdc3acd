#pragma once

#include <span>
#include <string>

#include "editor/model/RECoinRowData.h"
#include "editor/model/REElementList.h"

class RERecord;
class RERecordReader;

/// A row of evenly spaced coins, straight or arched, laid out by the global coin settings and its own offsets. The game
/// knows nothing of sets: it reads the places of their coins.
class RECoinSetData : public RECoinRowData {
public:
    RECoinSetData();
    explicit RECoinSetData(const RERecordReader& record);

    bool Curved() const { return m_Curved; }
    void SetCurved(bool curved) { Set(m_Curved, curved, REChange::CoinLayout); }
    // How far the last coin lies from where the global length alone would put it.
    float XOffset() const { return m_LaneXOffset; }
    void SetXOffset(float offset) { Set(m_LaneXOffset, offset, REChange::CoinLayout); }
    float YOffset() const { return m_LaneYOffset; }
    void SetYOffset(float offset) { Set(m_LaneYOffset, offset, REChange::CoinLayout); }
    float ZOffset() const { return m_LaneZOffset; }
    void SetZOffset(float offset) { Set(m_LaneZOffset, offset, REChange::CoinLayout); }
    /// Added to the global number of coins. One that would leave no coin is taken as 0.
    int CoinNumOffset() const { return m_CoinNumOffset; }
    void SetCoinNumOffset(int offset);
    /// Moves the meshes of every placement to the coins' places as they stand, and marks the owner changed. The setter
    /// lays the coins out again instead.
    void OnCoinNumOffsetChanged() { REElementData::Announce(REChange::CoinLayout); }

    void UpdateCoinPositions() override;
    /// The set's own values, which only the editor reads.
    std::string ConstructEditorJSONString() const;

    /// Reads "CoinSetData" into `sets` and gives the places in "CoinLocations" that belong to none of them.
    static std::vector<Vec3> ReadCoins(const RERecordReader& owner, REElementList<RECoinSetData>& sets);
    /// Writes those two members.
    static void WriteCoins(std::vector<Vec3> looseCoins, const REElementList<RECoinSetData>& sets, RERecord& owner);

private:
    class CoinPlaces;
    std::span<const Vec3> FindStoredCoins(const CoinPlaces& stored, std::size_t from, const RECoinSetData* next) const;

    bool m_Curved = false;
    float m_LaneXOffset = 0;
    float m_LaneYOffset = 0;
    float m_LaneZOffset = 0;
    int m_CoinNumOffset = 0;
};
