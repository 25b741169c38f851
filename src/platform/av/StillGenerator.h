#pragma once

#include "platform/av/Composition.h"

#include <QImage>

namespace av {

/// Takes single pictures out of a movie. A plain value, usable on any thread.
class StillGenerator {
public:
    struct Still {
        QImage image;  ///< Null exactly when there is an error.
        std::optional<Error> error;
    };

    explicit StillGenerator(const Asset& asset) : composition_(asset) {}
    explicit StillGenerator(Composition composition) : composition_(std::move(composition)) {}

    /// Turn stills upright. Off at first: they come as they are stored.
    void setAppliesPreferredTransform(bool applies) { upright_ = applies; }

    /// Larger stills are reduced to fit, after any turn and in proportion. An empty size, the default, is no limit.
    void setMaximumSize(QSize size) { maximumSize_ = size; }

    /// The frame that shows at a time; the last one for a time past the end. Reads and decodes the file, so a screen
    /// calls it from a background queue.
    Still stillAt(Seconds time) const;

private:
    Composition composition_;
    QSize maximumSize_;
    bool upright_ = false;
};

}  // namespace av
