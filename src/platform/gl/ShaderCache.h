#pragma once

#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace gl {

class ShaderProgram;

/// The key of the program that draws a plain sprite: its texture times its colour.
inline const QString kShaderPositionTextureColor = QStringLiteral("ShaderPositionTextureColor");

/// Linked programs by key. Safe on any thread.
class ShaderCache {
public:
    static ShaderCache& shared();

    /// Needs a RenderScope.
    void loadDefaultShaders();
    void addProgram(std::shared_ptr<ShaderProgram> program, const QString& key);
    std::shared_ptr<ShaderProgram> programForKey(const QString& key) const;

private:
    mutable std::mutex mutex_;
    std::map<QString, std::shared_ptr<ShaderProgram>> programs_;
};

}  // namespace gl
