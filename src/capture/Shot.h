#pragma once

#include "platform/av/CameraSettings.h"

#include <QVariantMap>

#include <memory>

class RMKMediaLayerDelegate;

namespace ui {
class BackgroundTask;
}

namespace capture {

/// A photo between the press of the shutter and the save queue. All about it is settled at the press, so neither a
/// second shot nor a change of effect, mode or screen can touch it while the camera develops the still.
struct Shot {
    QVariantMap snapshot;    ///< Complete but for the still's size and tags.
    QString stillImagePath;  ///< Where the still is to go, relative to the Library folder.
    av::Preset preset = av::Preset::Photo;
    av::CameraPosition position = av::CameraPosition::Back;
    std::shared_ptr<RMKMediaLayerDelegate> session;  ///< Hears how it ended.
    std::shared_ptr<ui::BackgroundTask> backgroundTask;
};

}  // namespace capture
