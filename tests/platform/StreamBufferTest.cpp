#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/render/gl/StreamBuffer.h"
#include "support/OffscreenWindow.h"

namespace {

template <class T, std::size_t Extent>
std::vector<std::byte> BytesOf(std::span<const T, Extent> items) {
    const std::span<const std::byte> bytes = std::as_bytes(items);
    return {bytes.begin(), bytes.end()};
}

/// What the graphics context holds in the buffer from `start` on.
std::vector<std::byte> ReadBack(const StreamBuffer& stream, std::size_t start, std::size_t size) {
    glBindBuffer(GL_ARRAY_BUFFER, stream.Id());
    const void* const held =
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT);
    std::vector<std::byte> copy(held ? size : 0);
    if (held) std::memcpy(copy.data(), held, size);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return copy;
}

}  // namespace

// Each write lands after the last, at a multiple of its items' size, and leaves the earlier ones as they were. A frame
// starts again at the beginning when what is left might not hold one as large as the largest yet, and a frame larger
// than the buffer gets room for itself.
TEST(StreamBufferTest, WritesFollowOneAnotherUntilAFrameMightNotFit) {
    const auto window = OffscreenWindow();
    StreamBuffer stream;
    stream.BeginFrame();
    const std::array<std::uint32_t, 3> words{1, 2, 3};
    const std::array<std::array<char, 20>, 2> records{{{"first"}, {"second"}}};
    EXPECT_EQ(stream.Write(std::span(words)), 0u);
    EXPECT_EQ(stream.Write(std::span(records)), 20u);
    EXPECT_EQ(ReadBack(stream, 0, sizeof words), BytesOf(std::span(words)));
    EXPECT_EQ(ReadBack(stream, 20, sizeof records), BytesOf(std::span(records)));

    std::vector<std::uint8_t> large(stream.Capacity() * 3 / 5);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    stream.BeginFrame();
    EXPECT_EQ(stream.Write(std::span<const std::uint8_t>(large)), 60u);
    stream.BeginFrame();
    EXPECT_EQ(stream.Write(std::span<const std::uint8_t>(large)), 0u);
    EXPECT_EQ(ReadBack(stream, 0, large.size()), BytesOf(std::span<const std::uint8_t>(large)));

    const std::vector<std::uint8_t> larger(stream.Capacity() + 1, 9);
    EXPECT_EQ(stream.Write(std::span<const std::uint8_t>(larger)), 0u);
    EXPECT_GE(stream.Capacity(), larger.size());
    EXPECT_EQ(ReadBack(stream, 0, larger.size()), BytesOf(std::span<const std::uint8_t>(larger)));
}
