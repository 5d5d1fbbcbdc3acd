#pragma once

/// Owns one object of the graphics context. It may outlive the context, and then reads as empty.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Program };

    GpuHandle() = default;
    explicit GpuHandle(Kind kind);
    ~GpuHandle();
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;

    unsigned Id() const { return m_Context == s_Context ? m_Id : 0; }
    explicit operator bool() const { return Id() != 0; }

    /// For whoever destroys the context.
    static void ForgetAll() { ++s_Context; }

private:
    static inline unsigned s_Context = 0;

    Kind m_Kind = Kind::Texture;
    unsigned m_Id = 0;
    unsigned m_Context = 0;
};
