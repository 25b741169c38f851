#include "platform/gl/RenderScope.h"

#include "platform/gl/Context.h"
#include "platform/gl/Director.h"

namespace gl {
namespace {

std::mutex renderLock;
thread_local bool heldByThisThread = false;

}  // namespace

RenderScope::RenderScope() : RenderScope(std::unique_lock(renderLock)) {}

RenderScope::RenderScope(std::unique_lock<std::mutex> lock) : lock_(std::move(lock)) {
    heldByThisThread = true;
    Director::setCurrentContext();
}

std::optional<RenderScope> RenderScope::tryEnter() {
    if (heldByThisThread)
        return std::nullopt;
    std::unique_lock lock(renderLock, std::try_to_lock);
    if (!lock)
        return std::nullopt;
    return RenderScope(std::move(lock));
}

std::optional<RenderScope> RenderScope::enterUnlessHeld() {
    if (heldByThisThread)
        return std::nullopt;
    return RenderScope();
}

RenderScope::~RenderScope() {
    if (!lock_)
        return;
    Context::clearCurrent();
    heldByThisThread = false;
}

}  // namespace gl
