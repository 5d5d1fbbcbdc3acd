#pragma once

#include <string>

#include "core/helpers/JSONParsing.h"
#include "editor/model/REElementData.h"

/// One coin by itself: a place in a tile's "CoinLocations" that none of its coin sets accounts for.
class RECoinData : public REPointData {
public:
    /// Where new coins, sets and curves start: at the runner's chest.
    static constexpr float kHeight = 0.6f;

    explicit RECoinData(Vec3 position = {0, kHeight, 0}) : REPointData(position) {}

    std::string ConstructJSONString() const { return JSONParsing::Vec3ToJSON(Position()); }
};
