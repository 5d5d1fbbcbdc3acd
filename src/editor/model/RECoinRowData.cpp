/*
 * Lays coins along a Bezier curve, and does so again before a change is passed on, so that
 * listeners find places that fit the new values.
 */
#include "editor/model/RECoinRowData.h"

#include "core/helpers/DWUtility.h"

std::vector<Vec3> RECoinRowData::Arch(Vec3 start, Vec3 end, float firstHeight, float secondHeight) {
    // The curve stays below its inner points: with both heights at 2 it peaks at 1.5.
    return {start, Lerp(start, end, 0.33f) + Axis::Up * firstHeight, Lerp(start, end, 0.66f) + Axis::Up * secondHeight,
            end};
}

void RECoinRowData::Spread(int count, const std::vector<Vec3>& controlPoints) {
    count = std::clamp(count, 0, RESettings::MaxCoinsInRow);
    // Five coins give a step of 0.25, which puts the last one on the end; a single coin would
    // divide by zero.
    const float step = count > 1 ? 1.f / static_cast<float>(count - 1) : 0;
    m_CoinPositions.resize(count);
    for (int i = 0; i < count; ++i) m_CoinPositions[i] = DWUtility::Bezier(controlPoints, static_cast<float>(i) * step);
}

void RECoinRowData::Announce(REChange change) {
    UpdateCoinPositions();
    REPointData::Announce(change);
}
