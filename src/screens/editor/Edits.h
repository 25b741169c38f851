#pragma once

#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

// The values of these enumerations are the positions of their items in the editor's bars.

enum class RVCropViewType { Original, Freedom, Ratio1x1, Ratio3x2, Ratio16x9 };

namespace editor {

enum class Tool { Enhance, Effect, Beauty, General };
enum class GeneralCategory { Crop = 200, Rotate = 201, Adjust = 202 };
enum class EnhanceMode { None, Auto, Light, Weight, Bright };
enum class Turn { UndoAll, Left, Right, Mirror, Flip };
enum class AdjustKind { None, Sharpness, Brightness, Contrast, Saturation };

constexpr bool isQuarterTurn(Turn turn) {
    return turn == Turn::Left || turn == Turn::Right;
}

/// Each runs from 0 to 100.
struct Adjustments {
    static constexpr int kNeutral = 50;

    int sharpness = kNeutral;
    int luminance = kNeutral;
    int contrast = kNeutral;
    int saturation = kNeutral;

    bool operator==(const Adjustments&) const = default;
};

/// Everything that the user has done to a photo.
struct Edits {
    EnhanceMode enhanceMode = EnhanceMode::None;
    int effectID = 0;
    int effectID_WhiteFace = 0;  ///< The beauty effect.
    Adjustments adjustments;
    /// In pixels of the turned photo, and never the whole of it.
    std::optional<QRect> cropRectArea;
    /// Oldest first.
    std::vector<Turn> rotateFilpActions;

    /// Whether the photo lies across the way in which it was loaded.
    bool isTurned() const { return std::ranges::count_if(rotateFilpActions, isQuarterTurn) % 2 == 1; }

    bool operator==(const Edits&) const = default;
};

}  // namespace editor
