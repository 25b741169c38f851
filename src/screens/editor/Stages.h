#pragma once

#include "effects/AmEffect.h"
#include "memory/RVMalloc.h"
#include "platform/image/Image.h"
#include "screens/editor/Edits.h"

#include <array>

namespace editor {

/// A picture on its way through the effect library. It is copied into a buffer when the first effect needs one, and
/// that buffer becomes the finished picture, however many effects run. Without memory it stays as it was.
class Workpiece {
public:
    explicit Workpiece(const image::Image& picture) : picture_(picture.upright()) {}
    /// Works on the upright photo's own pixels, cut to `area`, so that no second buffer of that size is needed. Where
    /// something else still holds the photo, they are copied first. A cut keeps the whole photo's buffer until the
    /// finished picture is released.
    Workpiece(image::Image&& photo, const QRect& area);

    void run(AME_INST* effect);
    void run(int effectID) { run(effects::createInstance(effectID).get()); }
    void turn(Turn turn);
    /// Blackens what an effect has made fully transparent, as premultiplied pixels must be.
    void clearTransparentPixels();

    /// The very picture that came in, if nothing has run.
    image::Image finish();
    /// Whether an effect was left out for want of memory.
    bool isIncomplete() const { return incomplete_; }

private:
    image::Image picture_;
    memory::Block buffer_;
    /// The photo's own pixels, where they are worked on.
    QImage photo_;
    AME_IMAGE record_;
    bool incomplete_ = false;
};

/// The picture after a turn or a flip. Only its orientation tag changes.
image::Image turned(const image::Image& picture, Turn turn);

/// The flip or mirror effect that works along the other axis; any other effect itself.
int crosswiseEffect(int effectID);

// The stages, in their order. One that the edits do not ask for does nothing.
void processColorEnhance(Workpiece& work, const Edits& edits);
void processImageEffect(Workpiece& work, const Edits& edits);
void processImageFaceBeauty(Workpiece& work, const Edits& edits);

/// The last stage. It keeps what it has worked out about a picture, so each picture needs an adjuster of its own.
class Adjuster {
public:
    void processAdjust(Workpiece& work, const Adjustments& values);

private:
    std::array<effects::Instance, 4> instances_;
};

/// All four stages, on a picture that is cropped and turned already.
void processAll(Workpiece& work, const Edits& edits);

}  // namespace editor
