#include "platform/gl/Name.h"

#include "platform/gl/Context.h"

#include <GLES2/gl2.h>

#include <mutex>
#include <vector>

namespace gl {
namespace {

struct Abandoned {
    std::mutex mutex;
    std::vector<std::pair<Name::Kind, unsigned>> objects;
};

Abandoned& abandoned() {
    static auto& list = *new Abandoned;  // outlives every static that owns a texture
    return list;
}

void deleteObject(Name::Kind kind, GLuint id) {
    switch (kind) {
    case Name::Kind::Texture: return glDeleteTextures(1, &id);
    case Name::Kind::Framebuffer: return glDeleteFramebuffers(1, &id);
    case Name::Kind::Shader: return glDeleteShader(id);
    case Name::Kind::Program: return glDeleteProgram(id);
    }
}

}  // namespace

Name::~Name() {
    if (id_ == 0)
        return;
    if (Context::hasCurrent()) {
        deleteObject(kind_, id_);
    } else {
        const std::scoped_lock lock(abandoned().mutex);
        abandoned().objects.emplace_back(kind_, id_);
    }
}

void Name::deleteAbandoned() {
    const std::scoped_lock lock(abandoned().mutex);
    for (const auto& [kind, id] : abandoned().objects)
        deleteObject(kind, id);
    abandoned().objects.clear();
}

}  // namespace gl
