#pragma once

#include <QStringList>

#include <memory>
#include <set>
#include <vector>

namespace gl {
class ShaderProgram;
class Texture;
}  // namespace gl

/// The GPU side of an effect model: its program, where its uniforms and samplers are, and its extra textures.
/// Programs are linked once and shared. Setting names and asking for textures need a gl::RenderScope.
class REKGPUEffectData {
public:
    /// The shader pack and its key; by default the bundle's. Set before any effect exists.
    static void setShaderFilePath(const QString& path);
    static void setShaderCryptedKey(const QString& key);
    static QString shaderCryptedKey();

    /// The texture-cache key of a texture that the look of that name makes for itself.
    static QString textureKey(const QString& lookName, int index);

    const QString& shaderName() const { return shaderName_; }
    /// A shader that the pack lacks, or that does not link, is logged and leaves no program.
    void setShaderName(const QString& name);
    const std::shared_ptr<gl::ShaderProgram>& program() const { return program_; }

    void setUniformLocNames(const QStringList& names);
    void setTextureLocNames(const QStringList& names);
    /// -1 beyond the names, and beyond the eighth.
    int uniformLoc(int index) const;
    int textureLoc(int index) const;

    const QStringList& textureImageNames() const { return textureImageNames_; }
    void setTextureImageNames(const QStringList& names) { textureImageNames_ = names; }
    int numberOfTextures() const { return static_cast<int>(textureLocNames_.size()); }
    /// The texture for a sampler, held from then on. Null while one that the look makes itself is not registered.
    std::shared_ptr<gl::Texture> texture(int index);
    const std::set<std::shared_ptr<gl::Texture>>& textures() const { return textures_; }

private:
    std::vector<int> locate(const QStringList& names) const;

    QString shaderName_;
    std::shared_ptr<gl::ShaderProgram> program_;
    QStringList uniformLocNames_;
    QStringList textureLocNames_;
    QStringList textureImageNames_;
    std::vector<int> uniformLocations_;
    std::vector<int> samplerLocations_;
    std::set<std::shared_ptr<gl::Texture>> textures_;
};
