// Looks that cut the picture into tinted pieces. A layout is a list of bands from top to bottom, each a list of
// pieces from left to right; each says where it ends, and starts where the one before it ended.

#include "effects/core/Families.h"
#include "effects/pixels/Loops.h"
#include "effects/style/Tint.h"

using namespace effects;

namespace {

/// The brightness of the five pixels of a soft edge, in 1/256, going into the shade.
constexpr std::array kEdge{245, 224, 194, 153, 102};
constexpr int kEdgeWidth = kEdge.size();

struct Paint {
    enum class Edge { None, Falling, Rising };

    Tint tint;
    std::optional<int> grey;  ///< Set for a plain bar.
    Edge edge = Edge::None;
};

constexpr Paint kRed{.tint = {2, 2, 86}};
constexpr Paint kGreen{.tint = {7, 59, 21}};
constexpr Paint kBlue{.tint = {99, 5, 16}};
constexpr Paint kTeal{.tint = {103, 62, 9}};
constexpr Paint kWhiteBar{.grey = 255};
constexpr Paint kBlackBar{.grey = 0};

/// The paint with a soft edge on its last five pixels.
constexpr Paint falling(Paint paint) {
    paint.edge = Paint::Edge::Falling;
    return paint;
}

/// A piece of five pixels that come out of the shade.
constexpr Paint rising(Paint paint) {
    paint.edge = Paint::Edge::Rising;
    return paint;
}

struct Piece {
    Paint paint;
    int end;
};

struct Band {
    int end;
    std::initializer_list<Piece> pieces;
};

/// `rows` begins at the picture's left edge.
void paintPiece(Pixels rows, int start, const Piece& piece) {
    const Paint paint = piece.paint;
    const Pixels area = rows.part(start, 0, piece.end, rows.height);
    if (paint.grey)
        forEachPixel(area, [grey = *paint.grey](Pixel& p) { p.setGrey(grey); });
    else
        forEachPixel(area, [tint = paint.tint](Pixel& p) { p.apply(tinted, tint); });
    if (paint.edge == Paint::Edge::None)
        return;

    for (int x = std::max(start, piece.end - kEdgeWidth); x < piece.end; ++x) {
        const int fromEnd = piece.end - 1 - x;
        const int level = kEdge[paint.edge == Paint::Edge::Rising ? fromEnd : kEdgeWidth - 1 - fromEnd];
        mapChannels(rows.part(x, 0, x + 1, rows.height), [level, isBar = paint.grey.has_value()](int value) {
            return isBar ? level : (value * level) >> 8;
        });
    }
}

/// Where a small picture puts the marks out of order, what comes first keeps its place.
int paintLayout(Pixels image, std::initializer_list<Band> bands) {
    int top = 0;
    for (const Band& band : bands) {
        int left = 0;
        for (const Piece& piece : band.pieces) {
            paintPiece(image.part(0, top, image.width, band.end), left, piece);
            left = std::max(left, piece.end);
        }
        top = std::max(top, band.end);
    }
    return kAmeOk;
}

// clang-format off

int DoFilterJigsawA(AME_IMAGE& image, AME_INST&) {
    const int w = image.aWidth, h = image.aHeight;
    const int x1 = w / 4 - 2, x2 = w / 4 * 2 - 2, x3 = w / 4 * 3 - 2;
    const int y1 = h / 4 - 2, y2 = h / 4 * 3 - 2;
    return paintLayout(image, {
        {y1,     {{kRed, x3}, {kWhiteBar, x3 + 3}, {kBlue, w}}},
        {y1 + 3, {{kRed, x1}, {kWhiteBar, x2 + 3}, {kRed, x3}, {kWhiteBar, x3 + 3}, {kBlue, w}}},
        {y2,     {{kRed, x1}, {kWhiteBar, x1 + 3}, {kBlue, x2}, {kWhiteBar, x2 + 3}, {kRed, x3}, {kWhiteBar, x3 + 3},
                  {kBlue, w}}},
        {y2 + 3, {{kRed, x1}, {kWhiteBar, x1 + 3}, {kBlue, x2}, {kWhiteBar, x3 + 3}, {kBlue, w}}},
        {h,      {{kRed, x1}, {kWhiteBar, x1 + 3}, {kBlue, w}}},
    });
}

int DoFilterJigsawB(AME_IMAGE& image, AME_INST&) {
    const int w = image.aWidth, h = image.aHeight, third = w / 3;
    return paintLayout(image, {
        {h / 2 - 1, {{kRed, 2 * third - 1}, {kBlackBar, 2 * third + 1}, {kGreen, w}}},
        {h / 2 + 1, {{kBlackBar, w}}},
        {h,         {{kTeal, third - 1}, {kBlackBar, third + 1}, {kBlue, w}}},
    });
}

int DoFilterJigsawC(AME_IMAGE& image, AME_INST&) {
    const int w = image.aWidth, h = image.aHeight;
    return paintLayout(image, {
        {h / 2 - 1, {{{.tint = kPurpleGreen}, w / 2 - 1}, {kBlackBar, w / 2 + 1}, {{.tint = kBrownGreen}, w}}},
        {h / 2 + 1, {{kBlackBar, w}}},
        {h,         {{{.tint = kBrownGray}, w / 2 - 1}, {kBlackBar, w / 2 + 1}, {{.tint = kBlueGreen}, w}}},
    });
}

int DoFilterJigsawD(AME_IMAGE& image, AME_INST&) {
    const int w = image.aWidth, h = image.aHeight;
    const int seam = w / 3 * 2 - 1, left = w / 3 * 2 - w / 2, right = w / 8 * 7;
    const int top = h / 4, bottom = h - h / 4, foot = h - h / 8;
    return paintLayout(image, {
        {top,        {{falling(kGreen), seam}, {kWhiteBar, seam + 3}, {kBlue, w}}},
        {top + 3,    {{falling(kGreen), left}, {kWhiteBar, right}, {kBlue, w}}},
        {h / 2,      {{falling(kGreen), left}, {kWhiteBar, left + 3}, {kRed, right - 3}, {kWhiteBar, right}, {kBlue, w}}},
        {h / 2 + 3,  {{kWhiteBar, left + 3}, {kRed, right - 3}, {kWhiteBar, right}, {kBlue, w}}},
        {bottom,     {{falling(kTeal), left}, {kWhiteBar, left + 3}, {kRed, right - 3}, {kWhiteBar, right}, {kBlue, w}}},
        {bottom + 3, {{falling(kTeal), left}, {kWhiteBar, right}, {kBlue, w}}},
        {foot - 3,   {{falling(kTeal), seam}, {kWhiteBar, seam + 3}, {kBlue, w}}},
        {foot,       {{falling(kTeal), seam}, {kWhiteBar, w}}},
        {h,          {{kTeal, w}}},
    });
}

int DoFilterJigsawE(AME_IMAGE& image, AME_INST&) {
    const int w = image.aWidth, h = image.aHeight;
    const int y1 = percentOf(h, 34), y2 = percentOf(h, 48), y3 = percentOf(h, 55);
    const int x1 = percentOf(w, 47), x2 = percentOf(w, 74);
    const Piece green{kGreen, x1 - 1}, leftBar{kWhiteBar, x1 + 2}, rightBar{kWhiteBar, x2 + 3}, teal{kTeal, w};
    return paintLayout(image, {
        {y1,     {green, leftBar, {rising(kBlue), x1 + 7}, {kBlue, w}}},
        {y1 + 3, {green, leftBar, {rising(kBlue), x1 + 7}, {falling(kBlue), x2}, {kWhiteBar, w}}},
        {y2,     {green, leftBar, {rising(kBlue), x1 + 7}, {falling(kBlue), x2}, rightBar, teal}},
        {y2 + 3, {green, leftBar, {rising(kWhiteBar), x1 + 7}, {falling(kWhiteBar), x2}, rightBar, teal}},
        {y3,     {green, leftBar, {rising(kRed), x1 + 7}, {falling(kRed), x2}, rightBar, teal}},
        {y3 + 3, {leftBar, {rising(kRed), x1 + 7}, {falling(kRed), x2}, rightBar, teal}},
        {h,      {{falling(kRed), x2}, rightBar, teal}},
    });
}

int DoFilterJigsawF(AME_IMAGE& image, AME_INST&) {
    const int w = image.aWidth, h = image.aHeight;
    const int y1 = percentOf(h, 43), y2 = percentOf(h, 60), y3 = percentOf(h, 65);
    const int x1 = percentOf(w, 32), x2 = percentOf(w, 45), middle = w / 2;
    const Piece green{falling(kGreen), x1 - 1}, leftBar{kWhiteBar, x1 + 1}, rightBar{kWhiteBar, x2 + 1}, blue{kBlue, w};
    return paintLayout(image, {
        {y1 - 1, {{kRed, middle - 1}, {kWhiteBar, middle + 1}, {rising(kBlue), middle + 6}, blue}},
        {y1 + 1, {{kWhiteBar, middle + 1}, {rising(kBlue), middle + 6}, blue}},
        {y2 - 1, {{falling(kGreen), x2 - 1}, rightBar, blue}},
        {y2 + 1, {green, {falling(kWhiteBar), x2 - 1}, rightBar, blue}},
        {y3 - 1, {green, leftBar, {falling(kTeal), x2 - 1}, rightBar, blue}},
        {y3 + 1, {green, leftBar, {falling(kTeal), x2 - 1}, {kWhiteBar, w}}},
        {h,      {green, leftBar, {kTeal, w}}},
    });
}

// clang-format on

}  // namespace

void effects::addJigsaws(DispatchTables& tables) {
    auto& map = tables.filterFunMap;
    map.add(136, DoFilterJigsawA);
    map.add(137, DoFilterJigsawB);
    map.add(138, DoFilterJigsawC);
    map.add(139, DoFilterJigsawD);
    map.add(140, DoFilterJigsawE);
    map.add(141, DoFilterJigsawF);
}
