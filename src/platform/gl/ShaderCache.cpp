#include "platform/gl/ShaderCache.h"

#include "platform/gl/ShaderProgram.h"

namespace gl {
namespace {

constexpr char kVertexSource[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr char kFragmentSource[] = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})";

}  // namespace

ShaderCache& ShaderCache::shared() {
    static auto& cache = *new ShaderCache;  // the driver may be gone by the time statics are destroyed
    return cache;
}

void ShaderCache::loadDefaultShaders() {
    addProgram(ShaderProgram::link(kVertexSource, kFragmentSource, {"a_position", "a_color", "a_texCoord"}),
               kShaderPositionTextureColor);
}

void ShaderCache::addProgram(std::shared_ptr<ShaderProgram> program, const QString& key) {
    const std::scoped_lock lock(mutex_);
    programs_[key] = std::move(program);
}

std::shared_ptr<ShaderProgram> ShaderCache::programForKey(const QString& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second;
}

}  // namespace gl
