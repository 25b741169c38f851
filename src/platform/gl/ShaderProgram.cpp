#include "platform/gl/ShaderProgram.h"

#include <QMatrix4x4>
#include <QTransform>

#include <GLES2/gl2.h>

namespace gl {
namespace {

constexpr int kLogLength = 2048;

Name compile(GLenum stage, const QByteArray& source) {
    Name shader(Name::Kind::Shader, glCreateShader(stage));
    const char* text = source.constData();
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    char log[kLogLength] = {};
    glGetShaderInfoLog(shader.id(), kLogLength, nullptr, log);
    qWarning("A shader does not compile: %s", log);
    return {};
}

}  // namespace

std::shared_ptr<ShaderProgram> ShaderProgram::link(const QByteArray& vertexSource, const QByteArray& fragmentSource,
                                                   const Attributes& attributes) {
    const Name vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const Name fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex.id() || !fragment.id())
        return nullptr;

    Name program(Name::Kind::Program, glCreateProgram());
    glAttachShader(program.id(), vertex.id());
    glAttachShader(program.id(), fragment.id());
    for (GLuint index = 0; index < attributes.size(); ++index)
        glBindAttribLocation(program.id(), index, attributes[index]);
    glLinkProgram(program.id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogLength] = {};
        glGetProgramInfoLog(program.id(), kLogLength, nullptr, log);
        qWarning("A shader program does not link: %s", log);
        return nullptr;
    }
    return std::shared_ptr<ShaderProgram>(new ShaderProgram(std::move(program)));
}

ShaderProgram::ShaderProgram(Name name) : name_(std::move(name)), matrixLocation_(uniformLocation("u_MVPMatrix")) {
    use();
    glUniform1i(uniformLocation("u_texture"), 0);
}

void ShaderProgram::use() const {
    glUseProgram(name_.id());
}

int ShaderProgram::uniformLocation(const QByteArray& name) const {
    return glGetUniformLocation(name_.id(), name.constData());
}

void ShaderProgram::setMatrix(const QTransform& toClipSpace) const {
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, QMatrix4x4(toClipSpace).constData());
}

void ShaderProgram::setInts(int location, std::span<const int> values) const {
    glUniform1iv(location, static_cast<GLsizei>(values.size()), values.data());
}

void ShaderProgram::setFloats(int location, int components, std::span<const float> values) const {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    kSetters.at(components - 1)(location, static_cast<GLsizei>(values.size()) / components, values.data());
}

bool ShaderProgram::claim(const std::shared_ptr<const void>& user) {
    return std::exchange(user_, user).lock() != user;
}

}  // namespace gl
