#include "render/REKGPUEffectData.h"

#include "ShaderPackSettings.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/gl/Context.h"
#include "platform/gl/ShaderCache.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/TextureCache.h"
#include "render/RVCryptor.h"

namespace {

constexpr qsizetype kMaxLocations = 8;

// Coordinates are highp: at mediump a phone-class GPU could not tell the pixels of a full-size photo apart.
constexpr char kTwoTextureVertexShader[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec2 a_texCoordMerge;
uniform mat4 u_MVPMatrix;
varying highp vec2 v_texCoord;
varying highp vec2 v_texCoordMerge;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_texCoordMerge = a_texCoordMerge;
})";

struct ShaderPack {
    QString path = base::bundlePath("glsl.data");
    QString key = kShaderPackKey;
};

ShaderPack& shaderPack() {
    static ShaderPack pack;
    return pack;
}

std::shared_ptr<gl::ShaderProgram> linkProgram(const QString& shaderName) {
    const auto source =
        RVCryptor::decryptFromFile(shaderPack().path, shaderName, RVCryptor::Algorithm::AES, shaderPack().key);
    if (!source) {
        base::logWarning("The shader %@ cannot be read from the shader pack", shaderName);
        return nullptr;
    }
    gl::takeError();  // one that someone else left behind says nothing about this program
    auto program = gl::ShaderProgram::link(kTwoTextureVertexShader, source->toUtf8(),
                                           {"a_position", "a_texCoord", "a_texCoordMerge"});
    if (const unsigned error = gl::takeError()) {
        base::logWarning(QString::asprintf("OpenGL error 0x%04X in %s %d", error, __func__, __LINE__));
        return nullptr;
    }
    if (!program)
        base::logWarning("The shader %@ gives no program", shaderName);
    return program;
}

std::shared_ptr<gl::ShaderProgram> cachedProgram(const QString& shaderName) {
    auto program = gl::ShaderCache::shared().programForKey(shaderName);
    if (!program) {
        program = linkProgram(shaderName);
        gl::ShaderCache::shared().addProgram(program, shaderName);
    }
    return program;
}

int locationAt(const std::vector<int>& locations, int index) {
    return index >= 0 && index < std::ssize(locations) ? locations[index] : -1;
}

}  // namespace

void REKGPUEffectData::setShaderFilePath(const QString& path) {
    shaderPack().path = path;
}

void REKGPUEffectData::setShaderCryptedKey(const QString& key) {
    shaderPack().key = key;
}

QString REKGPUEffectData::shaderCryptedKey() {
    return shaderPack().key;
}

QString REKGPUEffectData::textureKey(const QString& lookName, int index) {
    return QStringLiteral("%1_texture%2.key").arg(lookName, QString::number(index));
}

void REKGPUEffectData::setShaderName(const QString& name) {
    if (name == shaderName_)
        return;
    shaderName_ = name;
    program_ = name.isEmpty() ? nullptr : cachedProgram(name);
    uniformLocations_ = locate(uniformLocNames_);
    samplerLocations_ = locate(textureLocNames_);
}

void REKGPUEffectData::setUniformLocNames(const QStringList& names) {
    uniformLocNames_ = names;
    uniformLocations_ = locate(names);
}

void REKGPUEffectData::setTextureLocNames(const QStringList& names) {
    textureLocNames_ = names;
    samplerLocations_ = locate(names);
}

std::vector<int> REKGPUEffectData::locate(const QStringList& names) const {
    std::vector<int> locations;
    if (program_) {
        for (const QString& name : names.mid(0, kMaxLocations))
            locations.push_back(program_->uniformLocation(name.toUtf8()));
    }
    return locations;
}

int REKGPUEffectData::uniformLoc(int index) const {
    return locationAt(uniformLocations_, index);
}

int REKGPUEffectData::textureLoc(int index) const {
    return locationAt(samplerLocations_, index);
}

std::shared_ptr<gl::Texture> REKGPUEffectData::texture(int index) {
    if (index < 0 || index >= textureImageNames_.size())
        return nullptr;
    const QString& name = textureImageNames_.at(index);
    auto& cache = gl::TextureCache::shared();
    auto texture = name.endsWith(u".key") ? cache.textureForKey(name) : cache.addImage(name);
    if (texture)
        textures_.insert(texture);
    return texture;
}
