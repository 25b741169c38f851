#pragma once

#include "common/DeviceInfo.h"
#include "platform/av/CameraSettings.h"

#include <QVariantMap>

inline const QString kRMKMediaSessionConfigurationMaxTextureSize =
    QStringLiteral("RMKMediaSessionConfiguration_MaxTextureSize");
inline const QString kRMKMediaSessionConfigurationMaxTextureUnits =
    QStringLiteral("RMKMediaSessionConfiguration_MaxTextureUnits");
inline const QString kRMKMediaSessionConfigurationMaxViewPortSize =
    QStringLiteral("RMKMediaSessionConfiguration_MaxViewPortSize");
inline const QString kRMKMediaSessionConfigurationMaxVaryingNum =
    QStringLiteral("RMKMediaSessionConfiguration_MaxVaryingNum");
inline const QString kRMKMediaSessionConfigurationMaxSamplesAllowed =
    QStringLiteral("RMKMediaSessionConfiguration_MaxSamplesAllowed");
inline const QString kRMKMediaSessionConfigurationMaxPreviewSize =
    QStringLiteral("RMKMediaSessionConfigurationMaxPreviewSize");
inline const QString kRMKMediaSessionConfigurationSearchPaths =
    QStringLiteral("RMKMediaSessionConfiguration_SearchPaths");

/// What all media sessions share; callers reach it as RMKMediaSession::sizeOfPreset() and so on. The configuration is
/// kept in the Library folder, and read from there once. Any thread.
class RMKMediaSessionConfig {
public:
    enum class SizeType { Preview = 1, Still = 2 };

    static QVariantMap configurationDictionary();
    static void saveConfiguration(const QVariantMap& configuration);
    static QVariant valueForKey(const QString& key);

    /// Records the limits of the director's GL context and makes the folder for stills. Waits for the render lock.
    static void selfDetectConfiguration();

    /// The size that the camera was last seen to deliver; 0 x 0 when it never has.
    static QSize sizeOfPreset(av::Preset preset, av::CameraPosition position, SizeType type);
    static void setSize(QSize size, av::Preset preset, av::CameraPosition position, SizeType type);

    /// The folders in which stored pictures are looked for, in this order.
    static QStringList allSeachPaths();
    static void addSearchPath(const QString& path);

    /// @name These last as long as the process.
    /// @{
    static device::Orientation validDeviceOrientation() { return common::validDeviceOrientation(); }
    static void setValidDeviceOrientation(device::Orientation held) { common::setValidDeviceOrientation(held); }
    /// From that system version on, the front camera's frames arrive turned the other way.
    static bool isiOS6();
    static void setIsiOS6(bool value);
    /// While on, the preview is drawn at half its width and height.
    static bool isOptimizedForPreview();
    static void setIsOptimizedForPreview(bool value);
    /// @}

protected:
    ~RMKMediaSessionConfig() = default;
};
