#pragma once

#include <opencv2/core.hpp>

#include <filesystem>
#include <vector>

namespace train {

/// Where a face is in a picture.
struct Mark {
    cv::Point2d centre;
    double size = 0;
    double tilt = 0;  ///< Radians, clockwise.
};

struct Photo {
    int number = 0;  ///< Its row in labels.csv.
    cv::Mat1b grey;
    bool smiles = false;
    double yaw = 0;  ///< Radians; below 0 the face looks to the picture's left.
    Mark face;       ///< Has no size until `marked` finds it.
};

using Photos = std::vector<Photo>;

/// What a photograph may be used for, by its row.
enum class Use {
    Learning,   ///< Two thirds.
    Tuning,     ///< Two in fifteen: these only set thresholds.
    HeldOut,    ///< Every fifth: training never sees these. Checking and Untouched together.
    Checking,   ///< The half of the held-out photographs on which choices of recipe may be judged.
    Untouched,  ///< The other half, sealed: only the figures of a finished model are ever taken on it.
};

/// Reads labels.csv (file, smile, yaw, pitch, roll) and the pictures in files/. Throws when it cannot.
Photos loadPhotos(const std::filesystem::path& folder);
Photos photosFor(Use use, const Photos& photos);
/// Those photographs in which OpenCV's cascades find the face, with its mark.
Photos marked(Photos photos);
/// All the photographs, marked wherever OpenCV's cascades find the face, small ones too.
Photos located(Photos photos);

/// The pictures of a folder, which must show no faces.
std::vector<cv::Mat1b> loadScenery(const std::filesystem::path& folder);

}  // namespace train
