#pragma once

#include <utility>

namespace gl {

/// Owns one GL object. It may be destroyed on any thread: without a current context, the object is deleted when a
/// thread next takes the context.
class Name {
public:
    enum class Kind { Texture, Framebuffer, Shader, Program };

    Name() = default;
    Name(Kind kind, unsigned id) : kind_(kind), id_(id) {}
    Name(Name&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(id_, other.id_);
        return *this;
    }
    ~Name();

    unsigned id() const { return id_; }

    /// Needs the context.
    static void deleteAbandoned();

private:
    Kind kind_ = Kind::Texture;
    unsigned id_ = 0;
};

}  // namespace gl
