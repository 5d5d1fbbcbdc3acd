#include "platform/render/gl/StreamBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

/// Room for a few frames of the screens and the world.
constexpr std::size_t kLeastCapacityBytes = std::size_t{112} << 10;

std::size_t RoundUp(std::size_t offset, std::size_t step) {
    return (offset + step - 1) / step * step;
}

}  // namespace

void StreamBuffer::BeginFrame() {
    m_LargestFrame = std::max(m_LargestFrame, m_End - m_FrameStart);
    if (m_Capacity - m_End < m_LargestFrame) {
        m_End = 0;
        m_HasWrapped = true;
    }
    m_FrameStart = m_End;
}

std::size_t StreamBuffer::Write(std::span<const std::byte> bytes, std::size_t alignment) {
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer.Id());
    std::size_t start = RoundUp(m_End, alignment);
    if (start + bytes.size() > m_Capacity) {
        // New, larger storage; what was drawn from the old is kept until that drawing is done.
        const std::size_t frame = m_End - m_FrameStart + bytes.size();
        m_Capacity = std::max({2 * m_Capacity, kLeastCapacityBytes, 2 * frame});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Capacity), nullptr, GL_STREAM_DRAW);
        start = m_FrameStart = 0;
        m_HasWrapped = false;
    }
    m_End = start + bytes.size();
    if (bytes.empty()) return start;
    void* const into = Map(start, bytes.size());
    if (!into) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), static_cast<GLsizeiptr>(bytes.size()),
                        bytes.data());
        return start;
    }
    std::memcpy(into, bytes.data(), bytes.size());
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return start;
}

void* StreamBuffer::Map(std::size_t start, std::size_t size) {
    if (std::exchange(m_HasWrapped, false)) {
        // The whole buffer, so that the map waits until no drawing reads any of it: the writes after this one need
        // not wait.
        void* const whole = glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_Capacity), GL_MAP_WRITE_BIT);
        return whole ? static_cast<std::byte*>(whole) + start : nullptr;
    }
    // Nothing reads this range: it has not been written since the buffer last waited.
    constexpr GLbitfield kAccess = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    return glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(start), static_cast<GLsizeiptr>(size), kAccess);
}
