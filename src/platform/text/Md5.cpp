/*
 * Computes an MD5 digest over a padded copy of the input. Md5Hex pads to whole blocks, Digest
 * folds them in order into a state of four words, and the state is then written out low byte
 * first.
 */
#include "platform/text/Md5.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using State = std::array<std::uint32_t, 4>;
constexpr std::size_t kBlockBytes = 64;

// Puts the lowest byte first whatever the machine's byte order. The unsigned cast keeps bytes from
// 0x80 up from spreading their sign over the word.
std::uint32_t WordAt(std::string_view block, int index) {
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(block[index * 4 + byte]);
    return word;
}

// The view may run on past the block; only its first 64 bytes are read.
void Digest(State& state, std::string_view block) {
    constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // Taken modulo 16 below: step 17 is in round 1 and reads word 5 * 17 + 1 = 86, so 6.
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + WordAt(block, words[round] % 16);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::string padded(bytes);
    // Eight bytes must stay free for the bit count: 56 bytes of input grow to 57, then 120, then
    // 128, which makes two blocks.
    padded += '\x80';
    while (padded.size() % kBlockBytes != kBlockBytes - 8) padded += '\0';
    const std::uint64_t bits = bytes.size() * 8;
    for (int byte = 0; byte < 8; ++byte) padded += static_cast<char>(bits >> 8 * byte);

    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t at = 0; at < padded.size(); at += kBlockBytes) Digest(state, std::string_view(padded).substr(at));

    std::string hex;
    for (const std::uint32_t word : state) {
        for (int byte = 0; byte < 4; ++byte) hex += fmt::format("{:02x}", word >> 8 * byte & 0xFF);
    }
    return hex;
}
