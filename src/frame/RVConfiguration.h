#pragma once

#include "frame/RVCameraConfiguration.h"
#include "frame/RVEditConfiguration.h"
#include "frame/RVGalleryConfiguration.h"
#include "frame/RVShareConfiguration.h"
#include "frame/RVStitchConfiguration.h"
#include "frame/RVVersionNew.h"

/// The settings that belong to no one screen.
struct RVGeneralConfiguration {
    /// The bits of `firstMark`.
    static constexpr unsigned kCameraHasAppeared = 1 << 0;
    static constexpr unsigned kSpinHomeWheel = 1 << 2;

    unsigned firstMark = kSpinHomeWheel;

    bool photoTimeTag = true;  ///< Photos get a date stamp.
    bool photoBig = false;
    bool videoPause = false;  ///< A tap on the preview pauses the recording.
    bool videoBig = true;
    bool cameraEnter = false;   ///< The application opens on the camera.
    bool copyCamerRoll = true;  ///< What is saved also goes to the device's photo library.
    bool userCRSetting = true;
    bool notifyOn = true;  ///< The store is asked daily for a newer version.

    bool needAutoShowRating = true;
    int stepIntoCameraTimes = 0;  ///< Activations while the rating prompt is pending.

    bool needRebuildDB = false;
    int nextPhotoID = 1;
    int nextVideoID = 1;
};

/// All settings. A change holds at once and reaches the disk with save(). The records stay where they are for the life
/// of the process, so callers may keep references to them. One thread at a time.
class RVConfiguration : public RVGeneralConfiguration {
public:
    static RVConfiguration& instance();

    /// Loads what is stored. The application itself uses instance().
    RVConfiguration();
    RVConfiguration(const RVConfiguration&) = delete;
    RVConfiguration& operator=(const RVConfiguration&) = delete;

    /// A value that is missing or damaged gets its default. The collage and the items to share are left alone.
    void load();
    void save() const;

    /// Creates the media database's tables, if they are missing.
    void createTables();
    /// On the first start and after an upgrade, brings the tables and the stored settings up to this version.
    void updateIfNeed();

    RVCameraConfiguration cameraConfiguration;
    RVGalleryConfiguration galleryConfiguration;
    RVEditConfiguration editConfiguration;
    RVShareConfiguration shareConfiguration;
    RVStitchConfiguration stitchConfiguration;
    RVVersionNew version;
};
