#pragma once

#include "DataSet.h"
#include "vision/face/Models.h"

namespace train {

struct Material {
    Photos learning;
    Photos tuning;
    std::vector<cv::Mat1b> scenery;
};

// Both are seeded: the same material gives the same models.

face::FaceModels trainFaces(const Material& material);
/// The smile thresholds are tuned to the rectangles that `faces` gives.
face::SmileModels trainSmiles(const Material& material, const face::FaceModels& faces);

}  // namespace train
