#pragma once

#include "DataSet.h"
#include "Patch.h"
#include "vision/face/Models.h"

#include <functional>

namespace train {

/// How the engine reduces the windows that a cascade sees.
enum class Reduction { Nearest, Interpolated, Averaged };

/// Faces, placed as inexactly as the search's windows come. `wanted` chooses by yaw.
Patches facePatches(const Photos& photos, int scenes, Reduction reduction, const std::function<bool(double)>& wanted,
                    cv::RNG& random);

/// Windows from anywhere that are no face.
Patches clutterPatches(const Photos& photos, const std::vector<cv::Mat1b>& scenery, int scenes, Reduction reduction,
                       cv::RNG& random);

/// Windows that are no face and yet pass the candidate search and the first `stages` of the verification.
Patches falseFaces(const Photos& photos, const std::vector<cv::Mat1b>& scenery, int scenes,
                   const face::FaceModels& models, int stages, cv::RNG& random);

/// Smiling mouths, with the cheeks and the tip of the nose.
Patches smilePatches(const Photos& photos, int scenes, cv::RNG& random);

/// Mouths that do not smile, and other windows that the smile search meets: eyes, chins, half mouths.
Patches falseSmiles(const Photos& photos, int scenes, cv::RNG& random);

}  // namespace train
