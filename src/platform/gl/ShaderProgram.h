#pragma once

#include "platform/gl/Name.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <span>

class QTransform;

namespace gl {

/// A linked program. It takes its matrix as "u_MVPMatrix" and a node's texture as "u_texture", on unit 0.
/// Everything but the destructor needs a RenderScope.
class ShaderProgram {
public:
    /// The names of vertex attributes 0, 1 and 2.
    using Attributes = std::array<const char*, 3>;

    /// Null, after logging the compiler's message, when the sources do not make a program. It is left in use.
    static std::shared_ptr<ShaderProgram> link(const QByteArray& vertexSource, const QByteArray& fragmentSource,
                                               const Attributes& attributes);

    void use() const;
    /// -1 when the program has no such uniform; setting that location does nothing.
    int uniformLocation(const QByteArray& name) const;

    /// @name These need the program in use.
    /// @{
    void setMatrix(const QTransform& toClipSpace) const;
    void setInts(int location, std::span<const int> values) const;
    /// Sets a float or a vector of `components` floats, or an array of them.
    void setFloats(int location, int components, std::span<const float> values) const;
    /// @}

    /// Uniforms belong to the program, so those who share one must know when another has set them: this marks `user`
    /// as the one whose values it holds, and answers whether that is a change.
    bool claim(const std::shared_ptr<const void>& user);

private:
    explicit ShaderProgram(Name name);

    Name name_;
    int matrixLocation_;
    std::weak_ptr<const void> user_;
};

}  // namespace gl
