/*
 * Builds GL programs from a vertex and a fragment source and describes vertex data to them. The
 * constructor compiles both stages through `AttachStage`, then links, and throws when a step
 * fails. `Use` must come before `Set`, because values go to the program in use while locations are
 * looked up in this one.
 */
#include "platform/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace {

struct Format {
    GLint size;
    GLenum type;
    bool normalized;
    bool perInstance;
};

// `default` serves Row0 to Row2, four floats per instance; an attribute without a case of its own
// is read that way too.
Format FormatOf(Attribute attribute) {
    switch (attribute) {
        case Attribute::Position: return {3, GL_FLOAT, false, false};
        case Attribute::Normal: return {4, GL_BYTE, true, false};
        case Attribute::Color:
        case Attribute::Weights: return {4, GL_UNSIGNED_BYTE, true, false};
        case Attribute::Uv:
        case Attribute::FlatPosition: return {2, GL_FLOAT, false, false};
        // Not normalized: a byte of 7 reaches the shader as 7.0, whereas in Weights 255 becomes
        // 1.0.
        case Attribute::Joints: return {4, GL_UNSIGNED_BYTE, false, false};
        case Attribute::Tint: return {4, GL_UNSIGNED_BYTE, true, true};
        default: return {4, GL_FLOAT, false, true};
    }
}

void AttachStage(GLuint program, GLenum stage, const std::string& path, std::string_view defines) {
    const std::optional<std::string> body = Resources::Read(path);
    if (!body) throw std::runtime_error(path + ": no such resource");
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, *body);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 1024> complaint{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("{}: {}", path, complaint.data()));
}

}  // namespace

void PointAttribute(Attribute attribute, std::size_t stride, std::size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    const Format format = FormatOf(attribute);
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, format.perInstance);
    glVertexAttribPointer(location, format.size, format.type, format.normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's way
}

Shader::Shader(std::string_view name, std::string_view defines) : m_Program(GpuHandle::Kind::Program) {
    AttachStage(m_Program.Id(), GL_VERTEX_SHADER, fmt::format("Shaders/{}.vert", name), defines);
    AttachStage(m_Program.Id(), GL_FRAGMENT_SHADER, fmt::format("Shaders/{}.frag", name), defines);
    glLinkProgram(m_Program.Id());
    GLint linked = 0;
    glGetProgramiv(m_Program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("Shaders/{}: does not link", name));
}

void Shader::Use() const {
    glUseProgram(m_Program.Id());
}

// `values` must not be empty, as its front is read. A uniform that is not found is cached as -1,
// which GL ignores. A matrix comes as four vectors, so its uniform has to be a `vec4` array.
void Shader::Set(std::string_view uniform, std::span<const Vec4> values) {
    auto location = m_Locations.find(uniform);
    if (location == m_Locations.end()) {
        location =
            m_Locations.emplace(uniform, glGetUniformLocation(m_Program.Id(), std::string(uniform).c_str())).first;
    }
    glUniform4fv(location->second, static_cast<GLsizei>(values.size()), &values.front().x);
}
