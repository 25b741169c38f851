#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>

/// How the camera was left.
struct RVCameraConfiguration {
    enum class Position { Back = 1, Front = 2 };
    enum class Flash { Off = 0, On = 1, Auto = 2 };
    enum class Torch { Off = 0, On = 1 };

    static constexpr int kPanoramaPhotoMode = 2;

    /// The effect of the current mode; 0 is none. The panorama mode keeps one of its own.
    int curEffectID() const { return isPanorama() ? panoramaEffectID : effectID; }
    void setCurEffectID(int id) { (isPanorama() ? panoramaEffectID : effectID) = id; }
    bool isPanorama() const { return isPhoto && photoMode == kPanoramaPhotoMode; }

    bool isPhoto = true;
    int photoMode = 0;
    int videoMode = 0;
    Position cameraPosition = Position::Back;
    Flash flashMode = Flash::Auto;
    Torch torchMode = Torch::Off;
    bool isFrontFlashOn = false;
    QPointF focusPointOfInterest{0.5, 0.5};
    QPointF exposturePointOfInterest{0.5, 0.5};
    double zoomRate = 1;

    QString effectCategoryName = QStringLiteral("PhotoEffectCategory");
    int effectID = 0;
    int panoramaEffectID = 0;

    bool showISO = false;
    bool showGradienter = false;
    bool showGrid = false;

    int tiltshitfMode = 0;  ///< The tilt-shift shape, 0 to 4.
    int colorSplashMode = 0;
    QPointF colorSplashPos{0.5, 0.5};
    std::uint32_t colorSplashColor = 0;  ///< 0x00RRGGBB.
    bool colorSplashLocked = false;
};
