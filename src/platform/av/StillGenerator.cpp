#include "platform/av/StillGenerator.h"

#include "platform/av/codec/CompositionReader.h"

#include <cerrno>

namespace av {

StillGenerator::Still StillGenerator::stillAt(Seconds time) const {
    codec::PictureTrackReader reader(composition_);
    QImage image = reader.pictureAt(time);
    if (image.isNull())
        return {{}, Error{-EIO, QStringLiteral("The movie has no picture that can be read")}};

    if (upright_)
        image = image.transformed(QTransform().rotate(reader.rotation()));
    if (!maximumSize_.isEmpty() && image.size().boundedTo(maximumSize_) != image.size())
        image = image.scaled(maximumSize_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image, std::nullopt};
}

}  // namespace av
