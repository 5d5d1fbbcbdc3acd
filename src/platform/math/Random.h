#pragma once

#include <cstdint>

/// A seedable generator whose sequence is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : m_State(seed) {}

    /// From `least` up to but not including `top`; `least` when the range is empty.
    int Range(int least, int top);
    /// From `least` to `most`, both included.
    float Range(float least, float most);
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint32_t Next();

    std::uint64_t m_State;
};

/// The game's one source of chance. What is only for the eye has its own stream, so that it cannot change play.
class Random {
public:
    static void Seed(std::uint64_t seed) { s_Stream = RandomStream(seed); }
    static int Range(int least, int top) { return s_Stream.Range(least, top); }
    static float Range(float least, float most) { return s_Stream.Range(least, most); }
    static float Value() { return s_Stream.Value(); }

private:
    static inline RandomStream s_Stream{1};
};
