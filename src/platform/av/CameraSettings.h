#pragma once

#include <QString>

namespace av {

enum class CameraPosition { Back = 1, Front = 2 };

/// Of the flash and the torch.
enum class LightMode { Off, On, Auto };

/// What a camera can adjust by itself.
enum class Control { Focus, Exposure, WhiteBalance };

enum class ControlMode { Locked, Auto, ContinuousAuto };

enum class Preset {
    Photo,   ///< Frames of up to 1024 x 768 in the source's proportions; stills at its full size.
    Medium,  ///< 640 x 480.
    Vga,     ///< 640 x 480, and a narrow view of the built-in scene, which leaves room for a panorama.
};

/// The name under which something about a preset is stored.
inline QString nameOf(Preset preset) {
    switch (preset) {
    case Preset::Photo: return QStringLiteral("Photo");
    case Preset::Medium: return QStringLiteral("Medium");
    case Preset::Vga: return QStringLiteral("640x480");
    }
    return {};
}

/// Pictures are upright while the device's orientation has the same number. There are no portrait ones.
enum class VideoOrientation { LandscapeRight = 3, LandscapeLeft = 4 };

/// How frames and stills leave the camera. The picture is turned first and mirrored left to right afterwards.
struct Connection {
    VideoOrientation orientation = VideoOrientation::LandscapeRight;
    bool mirrored = false;
    double scaleAndCropFactor = 1;
};

}  // namespace av
