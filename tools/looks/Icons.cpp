#include "Builder.h"
#include "memory/RVMalloc.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/gl/Context.h"
#include "platform/gl/Director.h"
#include "platform/image/Codec.h"
#include "render/REKEffectModel.h"
#include "render/RVCategory.h"
#include "render/Still.h"

namespace looks {
namespace {

constexpr QSize kIconPixels(160, 160);
/// The colour-splash icons act on the sky.
constexpr tag_ACOLOR kSkyBlue{.b = 220, .g = 150, .r = 90, .colorID = kAmeBlue};

QImage squareOf(const QString& path) {
    const QImage photograph = image::Image::fromFile(path, kIconPixels * 2).bitmap();
    if (photograph.isNull())
        throw Error("Cannot read " + path);
    const int side = std::min(photograph.width(), photograph.height());
    return photograph.copy((photograph.width() - side) / 2, (photograph.height() - side) / 2, side, side)
        .scaled(kIconPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage apply(const REKEffectInfoPtr& effect, render::Platform platform, const QImage& photograph) {
    const auto model = std::make_shared<REKEffectModel>(effect, photograph.size(), QPointF(1, 1), platform);
    model->setDecolorInfo_SelectedColor(kSkyBlue);
    return render::renderStill(model, photograph);
}

}  // namespace

void drawIcons(const QString& photographPath) {
    const QImage photograph = squareOf(photographPath);
    gl::Director::shared().setContext(gl::Context::create());
    if (!gl::Director::shared().context())
        throw Error("Some icons need GL");

    // The pool reports each region that it maps; with one block held, all merges share a region.
    const memory::VirtualBlock held(RVVMMalloc(1));

    for (const REKEffectInfoPtr& effect : RVCategory::allEffectsForTest()) {
        // Compiling every shader would take many seconds, so the GPU draws only what the CPU would not show.
        const bool tunedOnGPU =
            effect->supportedFlags() & (render::Scalar | render::RadiusRatio | render::DecolorColor);
        QImage icon = tunedOnGPU ? QImage() : apply(effect, render::Platform::CPU, photograph);
        if (icon.isNull())
            icon = apply(effect, render::Platform::GPU, photograph);
        const QString path = base::bundlePath("art/" + QString(effect->icon).replace(".jpg", "@2x.jpg"));
        if (icon.isNull() || !base::writeFile(path, image::encodeJpeg(image::Image(icon))))
            throw Error("Cannot draw the icon of " + effect->name);
    }
}

}  // namespace looks
