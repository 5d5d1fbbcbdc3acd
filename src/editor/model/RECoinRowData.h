#pragma once

#include <vector>

#include "editor/RESettings.h"
#include "editor/model/REElementData.h"

/// What coin sets and coin curves share: coins whose places follow from a few values and are kept until one changes.
class RECoinRowData : public REPointData, private RECoinSettingsListener {
public:
    /// In the parent's space.
    const std::vector<Vec3>& CoinPositions() const { return m_CoinPositions; }
    virtual void UpdateCoinPositions() = 0;

protected:
    explicit RECoinRowData(Vec3 position) : REPointData(position) {}
    RECoinRowData(const RECoinRowData& other) : REPointData(other), m_CoinPositions(other.m_CoinPositions) {}

    /// The control points of an arch whose two inner ones stand that far above the line between its ends.
    static std::vector<Vec3> Arch(Vec3 start, Vec3 end, float firstHeight, float secondHeight);
    /// Spreads the coins from end to end of a Bezier curve. One coin lies at the start; the count is capped.
    void Spread(int count, const std::vector<Vec3>& controlPoints);

    std::vector<Vec3> m_CoinPositions;

private:
    void Announce(REChange change) override;
    void OnGlobalCoinSettingsChanged() override { Announce(REChange::CoinLayout); }

    RESubscription m_CoinSettings = RESettings::OnCoinSettingsChanged.Add(*this);
};
