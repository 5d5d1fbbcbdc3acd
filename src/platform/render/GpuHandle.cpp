/*
 * Creates and deletes graphics objects, each marked with the count of the context it was made in.
 */
#include "platform/render/GpuHandle.h"

#include <GLES3/gl3.h>

#include <utility>

GpuHandle::GpuHandle(Kind kind) : m_Kind(kind), m_Context(s_Context) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &m_Id); break;
        case Kind::Buffer: glGenBuffers(1, &m_Id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
        case Kind::Program: m_Id = glCreateProgram(); break;
    }
}

GpuHandle::~GpuHandle() {
    // An id from an earlier context may by now name another object, so it must not be deleted.
    if (!*this) return;
    switch (m_Kind) {
        case Kind::Texture: glDeleteTextures(1, &m_Id); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
        case Kind::Program: glDeleteProgram(m_Id); break;
    }
}

GpuHandle::GpuHandle(GpuHandle&& other) noexcept {
    *this = std::move(other);
}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    // What this handle held passes to `other` and is deleted when that one goes.
    std::swap(m_Kind, other.m_Kind);
    std::swap(m_Id, other.m_Id);
    std::swap(m_Context, other.m_Context);
    return *this;
}
