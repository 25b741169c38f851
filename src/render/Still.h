#pragma once

#include <QImage>

#include <memory>

class REKEffectModel;

namespace render {

/// A picture of the model's size through the model, on the GPU or the CPU as the model runs. A model with the flip
/// flag kFlipY is drawn upside down, as a photo is for saving; the result is upright either way. Null on failure.
QImage renderStill(const std::shared_ptr<REKEffectModel>& model, const QImage& picture);

}  // namespace render
