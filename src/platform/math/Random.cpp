/*
 * Draws repeatable random numbers by scrambling a counter that advances once for each draw.
 */
#include "platform/math/Random.h"

#include <limits>

// SplitMix64: every seed, however small, starts a well-mixed sequence.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int least, int top) {
    if (top <= least) return least;
    const auto count = static_cast<std::uint64_t>(std::int64_t{top} - least);
    // The product's upper 32 bits scale the draw to the range: with a count of 6, a draw of
    // 0x80000000 gives least + 3.
    return static_cast<int>(least + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomStream::Range(float least, float most) {
    const double share = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
    return static_cast<float>(least + (static_cast<double>(most) - least) * share);
}
