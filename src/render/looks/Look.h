#pragma once

#include "render/looks/Uniforms.h"

#include <memory>

namespace gl {
class Texture;
}

namespace render {

using Textures = std::vector<std::shared_ptr<gl::Texture>>;

/// What a look's shader needs besides the picture and the bundle pictures that its description names.
struct Look {
    /// In the order of the description's uniform names, which is the order in which the shader declares them.
    std::vector<Uniform> uniforms;
    /// Makes the look's own textures for a picture of that size. They are kept for every later picture.
    std::function<Textures(QSize)> createTextures;
};

/// By the code name of an effect description. An unknown name gives a look that needs nothing.
const Look& lookNamed(const QString& name);

}  // namespace render
