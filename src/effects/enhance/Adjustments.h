#pragma once

// The tone and colour steps that the looks are made of. All keep alpha; those that can fail answer an AmeStatus.

#include "effects/pixels/Plane.h"

#include <vector>

/// Pushes colours away from their grey by `factor` of the distance.
void EnImageSaturation(effects::Pixels image, float factor);
/// Pulls them `factor` of the way towards it.
void DeImageSaturation(effects::Pixels image, float factor);

/// A sine curve that steepens with `strength`, 0-100.
void EnImageContrastSin(effects::Pixels image, int strength);
/// Lifts black to `blackLevel` and keeps white.
void BrightenImageLinear(effects::Pixels image, unsigned blackLevel);
/// `power` is above 0 and at most 5.
int ImageGammaCorrect(effects::Pixels image, float power);

/// Darkens the corners and adds a little contrast. Refuses a picture too small to have a falloff.
int ImageVignetteBGRA(effects::Pixels image);

/// Spreads the lumas over a sine curve, giving up `level` percent of the pixels, half at each end. `low` and `high`
/// receive the lumas that became black and white.
int ImageAdjustAuto(effects::Pixels image, int level, int* low = nullptr, int* high = nullptr);

namespace effects {

inline constexpr int kFalloffBits = 20;

/// The weights of a vignette for each whole distance up to `reach`: full up to `inner`, falling along half a sine
/// wave over `length`, and 0 beyond. In 1/2^kFalloffBits.
std::vector<int> sineFalloff(int inner, int length, int reach);

/// The distance from the middle pixel to the farthest corner, rounded down.
int cornerDistance(int width, int height);

}  // namespace effects
