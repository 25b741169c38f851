#pragma once

#include <mutex>
#include <optional>

namespace gl {

/// Holds the process-wide render lock with the director's context current. Every use of GL, which includes making
/// textures, programs and render targets, happens inside one. Not recursive.
class RenderScope {
public:
    /// Waits for the lock.
    RenderScope();
    /// Empty when the lock is held; the caller drops its frame.
    [[nodiscard]] static std::optional<RenderScope> tryEnter();
    /// For code that is reached both with and without the lock: empty when the calling thread holds it already.
    [[nodiscard]] static std::optional<RenderScope> enterUnlessHeld();

    RenderScope(RenderScope&&) noexcept = default;
    RenderScope& operator=(RenderScope&&) = delete;
    /// Lets go of the context first, so that another thread can take it.
    ~RenderScope();

private:
    explicit RenderScope(std::unique_lock<std::mutex> lock);

    std::unique_lock<std::mutex> lock_;
};

}  // namespace gl
