#include "render/looks/Uniforms.h"

#include "platform/gl/Texture.h"
#include "render/REKEffectModel.h"
#include "render/REKGPUEffectData.h"

#include <QRandomGenerator>

#include <cmath>

namespace render {
namespace {

using Model = REKEffectModel;

constexpr int kLargestKernel = 9;
constexpr double kGaussianSigma = 3;
constexpr int kNoisePhases = 64;
constexpr int kMostScratches = 6;
constexpr int kScratchMargin = 10;
/// Scratches grow by one step with every so many pixels of picture width.
constexpr int kScratchUnitWidth = 480;

int randomBelow(int bound) {
    return bound > 0 ? QRandomGenerator::global()->bounded(bound) : 0;
}

Floats number(double value) {
    return {1, {static_cast<float>(value)}};
}

Floats vec2(double x, double y) {
    return {2, {static_cast<float>(x), static_cast<float>(y)}};
}

Uniform offsetsOf(std::vector<Sample> kernel, int step) {
    const auto offsets = [kernel = std::move(kernel), step](const Model& model) {
        const double dx = step / (model.size().width() * model.scaleToCenter().x());
        const double dy = step / (model.size().height() * model.scaleToCenter().y());
        Floats result{2};
        for (const Sample& sample : kernel) {
            result.values.push_back(static_cast<float>(sample.offset.x() * dx));
            result.values.push_back(static_cast<float>(sample.offset.y() * dy));
        }
        return result;
    };
    return {offsets, Zoom};
}

/// Merges the texels of an n x n kernel into taps: along each axis the centre alone, then pairs outward from it.
std::vector<Sample> pairedKernel(int n, double (*weightOf)(QPointF texel)) {
    const int reach = (n / 2 + 1) / 2;
    const int side = 2 * reach + 1;
    const auto tapOf = [reach](double texel) {
        return reach + static_cast<int>(std::copysign(std::ceil(std::abs(texel) / 2), texel));
    };

    const std::vector<Sample> texels = plainKernel(n);
    std::vector<Sample> taps(texels.empty() ? 0 : side * side);
    double total = 0;
    for (const Sample& texel : texels) {
        const double weight = weightOf(texel.offset);
        Sample& tap = taps[tapOf(texel.offset.y()) * side + tapOf(texel.offset.x())];
        tap.offset += texel.offset * weight;
        tap.weight += weight;
        total += weight;
    }
    for (Sample& tap : taps) {
        tap.offset /= tap.weight;
        tap.weight /= total;
    }
    return taps;
}

}  // namespace

std::vector<Sample> plainKernel(int n) {
    std::vector<Sample> kernel;
    if (n > kLargestKernel)
        return kernel;
    const int half = n / 2;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column)
            kernel.push_back({QPointF(column - half, row - half), 1.0 / (n * n)});
    }
    return kernel;
}

std::vector<Sample> gaussianKernel(int n) {
    return pairedKernel(n, [](QPointF texel) {
        return std::exp(-QPointF::dotProduct(texel, texel) / (2 * kGaussianSigma * kGaussianSigma));
    });
}

std::vector<Sample> averageKernel(int n) {
    return pairedKernel(n, [](QPointF) { return 1.0; });
}

std::array<int, 16> getNoiseRandomInfo(int pictureWidth, int maxLines, int maxLineWidth) {
    const int lines = std::min(randomBelow(maxLines), kMostScratches);
    std::array<int, 16> record{randomBelow(kNoisePhases), lines, pictureWidth};
    int position = 0;
    for (int line = 0; line < lines; ++line) {
        position += randomBelow(pictureWidth - kScratchMargin - position);
        record[4 + 2 * line] = position;
        record[5 + 2 * line] = std::max(1, randomBelow(maxLineWidth) * (pictureWidth / kScratchUnitWidth));
    }
    return record;
}

Uniform uniform::constant(UniformValue value) {
    return {[value = std::move(value)](const Model&) { return value; }};
}

Uniform uniform::curve(std::span<const int> table) {
    return constant(Ints(table.begin(), table.end()));
}

Uniform uniform::unused() {
    return constant(Ints());
}

Uniform uniform::scalar() {
    return {[](const Model& model) { return number(model.scalar()); }, Scalar};
}

Uniform uniform::radiusRatio() {
    return {[](const Model& model) { return number(model.radiusRatio()); }, RadiusRatio};
}

Uniform uniform::centerLocation() {
    return {[](const Model& model) { return vec2(model.centerLocation().x(), model.centerLocation().y()); }, Center};
}

Uniform uniform::phoneDirection() {
    return {[](const Model& model) { return Ints{model.direction()}; }, Direction};
}

Uniform uniform::scaleToCenter() {
    return {[](const Model& model) { return vec2(model.scaleToCenter().x(), model.scaleToCenter().y()); }, Zoom};
}

Uniform uniform::flipFlag() {
    return {[](const Model& model) { return Ints{model.xyFlipFlag()}; }};
}

Uniform uniform::imgWidthHeight() {
    return {[](const Model& model) { return vec2(model.size().width(), model.size().height()); }};
}

Uniform uniform::texelWidth() {
    return {[](const Model& model) { return number(1 / model.size().width()); }};
}

Uniform uniform::firstTextureSize() {
    return {[](const Model& model) {
        const auto texture = model.gpuData()->texture(0);
        const QSizeF size = texture ? texture->pixelSize() : model.size();
        return vec2(size.width(), size.height());
    }};
}

Uniform uniform::decolorColor() {
    const auto color = [](const Model& model) {
        const tag_ACOLOR picked = model.decolorInfo().aDecolorColor;
        return Floats{3, {static_cast<float>(picked.r), static_cast<float>(picked.g), static_cast<float>(picked.b)}};
    };
    return {color, DecolorColor};
}

Uniform uniform::decolorColorID() {
    return {[](const Model& model) { return Ints{model.decolorInfo().aDecolorColor.colorID}; }, DecolorColor};
}

Uniform uniform::nXnOffset(int n, int step) {
    return offsetsOf(plainKernel(n), step);
}

Uniform uniform::gaussianOffsets(int n, int step) {
    return offsetsOf(gaussianKernel(n), step);
}

Uniform uniform::gaussianWeights(int n) {
    Floats weights;
    for (const Sample& sample : gaussianKernel(n))
        weights.values.push_back(static_cast<float>(sample.weight));
    return constant(std::move(weights));
}

Uniform uniform::noisePhase() {
    return {.value = [](const Model&) { return Ints{randomBelow(kNoisePhases)}; }, .everyDraw = true};
}

Uniform uniform::scratchLines(int maxLines, int maxLineWidth) {
    const auto lines = [=](const Model& model) {
        const auto record = getNoiseRandomInfo(static_cast<int>(model.size().width()), maxLines, maxLineWidth);
        return Ints(record.begin(), record.end());
    };
    return {.value = lines, .everyDraw = true};
}

}  // namespace render
