#pragma once

#include <cstddef>
#include <span>

#include "platform/render/GpuHandle.h"

/// A buffer for what is written anew as each frame is drawn: the screens' triangles and the copies of meshes.
///
/// Each write goes after the last, without waiting for drawing that still reads earlier ones. When what is left may
/// not hold a frame, the next frame starts again at the beginning, and its first write waits until nothing reads the
/// buffer. The storage is only replaced when a frame outgrows it. The software renderer allocates for every new
/// storage or change of size, and once for each write however it is made.
class StreamBuffer {
public:
    void BeginFrame();
    /// Copies the bytes in and gives where they start, a multiple of `alignment`. Leaves the buffer bound to
    /// `GL_ARRAY_BUFFER`.
    std::size_t Write(std::span<const std::byte> bytes, std::size_t alignment);
    template <class T, std::size_t Extent>
    std::size_t Write(std::span<const T, Extent> items) {
        return Write(std::as_bytes(items), sizeof(T));
    }

    unsigned Id() const { return m_Buffer.Id(); }
    std::size_t Capacity() const { return m_Capacity; }

private:
    void* Map(std::size_t start, std::size_t size);

    GpuHandle m_Buffer{GpuHandle::Kind::Buffer};
    std::size_t m_Capacity = 0;
    std::size_t m_End = 0;
    std::size_t m_FrameStart = 0;
    /// The most that one frame has written.
    std::size_t m_LargestFrame = 0;
    /// Since starting again at the beginning, nothing has been written.
    bool m_HasWrapped = false;
};
