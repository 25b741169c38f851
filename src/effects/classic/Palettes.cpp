// The filters that reduce a picture to a fixed set of colours.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"

#include <span>

using namespace effects;

namespace {

// 0xRRGGBB. Of two equally near colours the earlier is taken.
constexpr std::array<Word, 16> kVgaColors{0x000000, 0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0xFF00FF,
                                          0xA52A2A, 0xD3D3D3, 0xA9A9A9, 0xADD8E6, 0x90EE90, 0x90EEEE,
                                          0xEE9090, 0xEE90EE, 0xFFFF00, 0xFFFFFF};
constexpr std::array<Word, 97> kCartoonColors{
    0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x000000, 0x5C3317, 0x9F5F9F, 0xB5A642,
    0xD9D919, 0xA67D3D, 0x8C7853, 0x5F9F9F, 0xD98719, 0xB87333, 0xFF7F00, 0x42426F, 0x5C4033, 0x2F4F2F, 0x4A766E,
    0x4F4F2F, 0x9932CD, 0x871F78, 0x6B238E, 0x2F4F4F, 0x97694F, 0x7093DB, 0x855E42, 0xA8A8A8, 0x856363, 0xD19275,
    0x8E2323, 0x238E23, 0xCD7F32, 0xDBDB70, 0xC0C0C0, 0x527F76, 0x93DB70, 0x215E21, 0x4E2F2F, 0x9F9F5F, 0xC0D9D9,
    0xA8A8A8, 0x8F8FBD, 0xE9C2A6, 0x32CD32, 0xE47833, 0x8E236B, 0x32CD99, 0x3232CD, 0x6B8E23, 0xEAEAAE, 0x9370DB,
    0x426F42, 0x7F00FF, 0x7FFF00, 0x70DBDB, 0xDB7093, 0xA68064, 0x2F2F4F, 0x23238E, 0x4D4DFF, 0xFF6EC7, 0x00009C,
    0xEBC79E, 0xCFB53B, 0xFF7F00, 0xFF2400, 0xDB70DB, 0x8FBC8F, 0xBC8F8F, 0xEAADEA, 0xD9D9F3, 0x5959AB, 0x6F4242,
    0xBC1717, 0x238E68, 0x6B4226, 0x8E6B23, 0xE6E8FA, 0x3299CC, 0x007FFF, 0xFF1CAE, 0x00FF7F, 0x236B8E, 0x38B0DE,
    0xDB9370, 0xD8BFD8, 0xADEAEA, 0x5C4033, 0xCDCDCD, 0x4F2F4F, 0xCC3299, 0xD8D8BF, 0x99CC32};

/// Knows the nearest colour for every cell of a 32 x 32 x 32 colour cube.
class Palette {
public:
    explicit Palette(std::span<const Word> colors) : colors_(colors) {
        for (int cell = 0; cell < kCells; ++cell)
            nearest_[cell] = nearestTo({(cell & 31) * 8, (cell >> 5 & 31) * 8, (cell >> 10) * 8});
    }

    void reduce(Pixels image) const {
        forEachPixel(image,
                     [this](Pixel& p) { p.setColor(unpack(nearest_[(p.r >> 3) << 10 | (p.g >> 3) << 5 | p.b >> 3])); });
    }

private:
    static constexpr int kCells = 32 * 32 * 32;

    Word nearestTo(const Pixel& target) const {
        return std::ranges::min(colors_, {}, [&](Word color) {
            const Pixel p = unpack(color);
            return (p.b - target.b) * (p.b - target.b) + (p.g - target.g) * (p.g - target.g) +
                   (p.r - target.r) * (p.r - target.r);
        });
    }

    std::span<const Word> colors_;
    std::array<Word, kCells> nearest_;
};

int DoFilterTCVGA(AME_IMAGE& image, AME_INST&) {
    static const Palette palette(kVgaColors);
    palette.reduce(image);
    return kAmeOk;
}

int DoFilterCartoon(AME_IMAGE& image, AME_INST&) {
    static const Palette palette(kCartoonColors);
    palette.reduce(image);
    return kAmeOk;
}

}  // namespace

void effects::addPalettes(DispatchTables& tables) {
    tables.filterFunMap.add(57, DoFilterTCVGA);
    tables.filterFunMap.add(58, DoFilterCartoon);
}
