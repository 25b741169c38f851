#pragma once

// Whole-picture steps that several families build on. They keep alpha unless they say otherwise.

#include "effects/curves/Curves.h"
#include "effects/pixels/Plane.h"

/// Takes the low byte of each entry.
void FilterImgByMappingTable_BGRA(effects::Pixels image, const effects::ChannelCurves& curves);
/// One curve for all three channels.
void FilterImgByMappingTable_BGRA(effects::Pixels image, const effects::Curve& curve);

/// Every pixel becomes its grey10.
void ImageAllTogray(effects::Pixels image);

/// Lays `layer` over the picture by the layer's alpha. The result is opaque.
void ImageBlending_BGRA(effects::Pixels image, effects::Pixels layer);

namespace effects {

inline constexpr int kFullOpacity = 256;
enum class BlendChannels { All, BlueOnly };

}  // namespace effects

void DoImgOverlayAndBlend_BGRA(effects::Pixels image, effects::Pixels layer, int opacity,
                               effects::BlendChannels channels = effects::BlendChannels::All);
void DoImgMultiplyAndBlend_BGRA(effects::Pixels image, effects::Pixels layer, int opacity,
                                effects::BlendChannels channels = effects::BlendChannels::All);
void DoImgScreenAndBlend_BGRA(effects::Pixels image, effects::Pixels layer, int opacity);

// These scale the distance from black, from the pixel's grey and from mid-grey by factor / 256. The two pictures are
// of one size and may be the same.

void TuneImgLumiByExtrapolation_BGRA(effects::Pixels src, effects::Pixels dst, int factor);
void TuneImgSaturationByExtrapolation_BGRA(effects::Pixels src, effects::Pixels dst, int factor);
void TuneImgContrastByExtrapolation_BGRA(effects::Pixels src, effects::Pixels dst, int factor);
