#include "platform/gl/Framebuffer.h"

#include "platform/gl/Context.h"

#include <QImage>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <stdexcept>

namespace gl {

Framebuffer::Framebuffer(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_->pixelFormat() == PixelFormat::A8)
        throw std::invalid_argument("only RGB and RGBA formats are valid for a render texture");

    GLint former = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &former);
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    name_ = Name(Name::Kind::Framebuffer, name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->name(), 0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_)
        qWarning("Could not attach texture to framebuffer");
    glBindFramebuffer(GL_FRAMEBUFFER, former);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name_.id());
    glViewport(0, 0, pixelSize().width(), pixelSize().height());
}

void Framebuffer::clear() const {
    bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::readPixels(void* buffer, PixelFormat format) const {
    bind();
    glReadPixels(0, 0, pixelSize().width(), pixelSize().height(),
                 format == PixelFormat::BGRA8888 ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, buffer);
}

void Framebuffer::readUpright(QImage& picture) const {
    // A driver that can turn the rows as it copies them saves a second pass over the picture.
    static const bool reversesRows = Context::hasExtension("GL_ANGLE_pack_reverse_row_order");
    if (reversesRows)
        glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_TRUE);
    readPixels(picture.bits(), PixelFormat::BGRA8888);
    if (reversesRows)
        glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_FALSE);
    else
        picture.mirror();
}

}  // namespace gl
