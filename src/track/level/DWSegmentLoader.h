#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "track/level/LevelEnums.h"

class ZubboRunEnvironment;

/// Reads the segment file into the environments' lists. The tiles must have been read.
class DWSegmentLoader : public Component {
public:
    static inline Ref<DWSegmentLoader> m_Instance;

    /// Reads JSON/LevelData/NAME.json, or the editor's segments in a test run. A faulty segment is logged and ends the
    /// reading; those before it stay.
    static void Load(std::string_view name);
    /// Anywhere for the empty text; throws `std::runtime_error` for an unknown name.
    static SegmentSpawnLoc GetSpawnLocFromName(std::string_view name);
    /// From now on the track is drawn from this environment's segments.
    static void SetNewEnvironment(const ZubboRunEnvironment* environment);

private:
    void WhenCreated() override;
};
