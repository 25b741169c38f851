#pragma once

#include <memory>

namespace gl {

/// An off-screen OpenGL ES 2.0 context: on the graphics card where there is one, else on the software renderer.
/// It can be current on one thread at a time.
class Context {
public:
    /// Null, after one log line that says why, when the machine has no usable GL.
    static std::shared_ptr<Context> create();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    bool makeCurrent();
    /// Lets go of the calling thread's context, so that another thread can take it.
    static void clearCurrent();
    static bool hasCurrent();
    /// Whether the current context has the GL extension.
    static bool hasExtension(const char* name);

private:
    Context(void* display, void* handle);

    void* display_;
    void* handle_;
};

struct Limits {
    int maxTextureSize = 0;
    int maxTextureUnits = 0;
    int maxViewportWidth = 0;
    int maxViewportHeight = 0;
    int maxVaryingVectors = 0;
    int maxSamples = 0;
};

/// The limits of the current context.
Limits queryLimits();

/// Answers and clears the current context's error state; 0 means none.
unsigned takeError();

}  // namespace gl
