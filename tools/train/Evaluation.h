#pragma once

#include "DataSet.h"
#include "vision/face/Pipeline.h"

#include <iosfwd>

namespace train {

/// What a fresh engine with the camera's parameters answers once it has seen `frame` so many times.
face::Faces lastAnswer(const cv::Mat1b& frame, int times, const face::Models& models);

/// The face that covers the middle of the frame, or null.
const face::Face* centralFace(const face::Faces& faces, const cv::Mat1b& frame);

/// The face that covers the photograph's mark in its frame and is of about its size, or null. Only a photograph
/// without a mark is judged by the middle of the frame.
const face::Face* photographedFace(const face::Faces& faces, const cv::Mat1b& frame, const Photo& photo);

struct Figures {
    double found = 0;       ///< The share of photographs whose face is found.
    double falseFaces = 0;  ///< Other rectangles per photograph.
    double smile = 0;       ///< Among the found, the share where the engine and the label agree.
};

/// Marks the faces that are not marked yet, so that a face away from the middle counts where it is.
Figures evaluate(const Photos& photos, const face::Models& models);
std::ostream& operator<<(std::ostream& out, const Figures& figures);

}  // namespace train
