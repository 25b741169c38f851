#include "platform/gl/Context.h"

#include "platform/gl/Name.h"

#include <QByteArrayList>
#include <QtGlobal>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace gl {
namespace {

/// The surfaceless platform needs no window system and prefers a graphics card; the default one covers other drivers.
EGLDisplay openDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display, nullptr, nullptr))
        return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
}

EGLContext createContext(EGLDisplay display) {
    constexpr EGLint kWanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, kWanted, &config, 1, &count) || count == 0)
        return EGL_NO_CONTEXT;
    return eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
}

std::nullptr_t refuse(const char* reason) {
    qWarning("OpenGL ES 2.0 is required: %s. Install a graphics driver or Mesa (libegl-mesa0, libgl1-mesa-dri).",
             reason);
    return nullptr;
}

int integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

std::shared_ptr<Context> Context::create() {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY)
        return refuse("no EGL driver answers");
    EGLContext handle = createContext(display);
    if (handle == EGL_NO_CONTEXT)
        return refuse("the driver gives no context");

    std::shared_ptr<Context> context(new Context(display, handle));
    if (!context->makeCurrent())
        return refuse("the driver cannot draw off screen");
    const bool usable = hasExtension("GL_EXT_texture_format_BGRA8888") && hasExtension("GL_EXT_read_format_bgra");
    clearCurrent();
    return usable ? context : refuse("the driver takes no BGRA pixels");
}

Context::Context(void* display, void* handle) : display_(display), handle_(handle) {}

Context::~Context() {
    if (eglGetCurrentContext() == handle_)
        clearCurrent();
    eglDestroyContext(display_, handle_);
}

bool Context::makeCurrent() {
    if (eglGetCurrentContext() == handle_)
        return true;
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, handle_))
        return false;
    Name::deleteAbandoned();
    return true;
}

void Context::clearCurrent() {
    if (hasCurrent())
        eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool Context::hasCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

bool Context::hasExtension(const char* name) {
    return QByteArray(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).split(' ').contains(name);
}

Limits queryLimits() {
    GLint viewport[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    const Limits limits{.maxTextureSize = integer(GL_MAX_TEXTURE_SIZE),
                        .maxTextureUnits = integer(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS),
                        .maxViewportWidth = viewport[0],
                        .maxViewportHeight = viewport[1],
                        .maxVaryingVectors = integer(GL_MAX_VARYING_VECTORS),
                        .maxSamples = integer(GL_MAX_SAMPLES_EXT)};
    takeError();  // a driver without multisampling refuses the last question
    return limits;
}

unsigned takeError() {
    return glGetError();
}

}  // namespace gl
