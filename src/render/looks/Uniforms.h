#pragma once

#include <QPointF>
#include <QSizeF>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <variant>
#include <vector>

class REKEffectModel;

namespace render {

using Ints = std::vector<int>;

struct Floats {
    int components = 1;  ///< 1 for float, 2 for vec2, and so on.
    std::vector<float> values;
};

using UniformValue = std::variant<Ints, Floats>;

/// Where one uniform of a look gets its value, and when it must be sent again.
struct Uniform {
    std::function<UniformValue(const REKEffectModel&)> value;
    uint32_t follows = 0;  ///< The parameters that the value depends on.
    bool everyDraw = false;
};

namespace uniform {

Uniform constant(UniformValue value);
Uniform curve(std::span<const int> table);
/// For a uniform of a shared shader that this look does not use.
Uniform unused();

Uniform scalar();
Uniform radiusRatio();
Uniform centerLocation();
Uniform phoneDirection();
Uniform scaleToCenter();
Uniform flipFlag();
Uniform imgWidthHeight();
/// 1 / the picture's width.
Uniform texelWidth();
/// The size in pixels of the look's first texture, which may have been made for another picture.
Uniform firstTextureSize();
/// The colour-splash colour as r, g, b in 0..255, and its hue class.
Uniform decolorColor();
Uniform decolorColorID();

/// These keep their size on the screen when the picture is zoomed.
Uniform nXnOffset(int n, int step);
Uniform gaussianOffsets(int n, int step);
Uniform gaussianWeights(int n);

/// 0..63, new with every frame.
Uniform noisePhase();
Uniform scratchLines(int maxLines, int maxLineWidth);

}  // namespace uniform

/// One tap of a kernel, in texels from its centre.
struct Sample {
    QPointF offset;
    double weight = 0;
};

/// The n x n texels about the centre, row by row; none for an n outside 1..9.
std::vector<Sample> plainKernel(int n);
/// An n x n Gaussian of sigma 3, for n = 1, 5 or 9, as the ((n + 1) / 2)^2 taps that linear filtering needs for it.
std::vector<Sample> gaussianKernel(int n);
/// The same taps for an n x n box.
std::vector<Sample> averageKernel(int n);

/// The scratches of one frame of old film: a noise phase, the number of lines (below `maxLines`), the picture's
/// width, 0, and then the position and width in pixels of each line.
std::array<int, 16> getNoiseRandomInfo(int pictureWidth, int maxLines, int maxLineWidth);

}  // namespace render
