#include "frame/RVConfiguration.h"

#include "frame/StoredFields.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Archive.h"
#include "platform/base/UserDefaults.h"

#include <QRectF>

namespace {

using frame::between;
using frame::StoredFields;
using General = RVGeneralConfiguration;
using Camera = RVCameraConfiguration;
using Gallery = RVGalleryConfiguration;
using Edit = RVEditConfiguration;
using Share = RVShareConfiguration;

const auto isScene = between(RVSceneTag::None, RVSceneTag::Setting);
const auto isCount = between(0, std::numeric_limits<int>::max() - 1);
const auto isUnitPoint = [](QPointF point) { return QRectF(0, 0, 1, 1).contains(point); };

/// Each of these is a key of the user defaults.
const StoredFields<General> kGeneralFields{
    {"RVConfiguration_FirstMark", &General::firstMark},
    {"RVConfiguration_PhotoTimeTag", &General::photoTimeTag},
    {"RVConfiguration_PhotoBig", &General::photoBig},
    {"RVConfiguration_VideoPause", &General::videoPause},
    {"RVConfiguration_VideoBig", &General::videoBig},
    {"RVConfiguration_CameraEnter", &General::cameraEnter},
    {"RVConfiguration_CopyCamerRoll", &General::copyCamerRoll},
    {"RVConfiguration_UserCRSetting", &General::userCRSetting},
    {"RVConfiguration_NotifyOn", &General::notifyOn},
    {"RVConfiguration_NeedAutoShowRating", &General::needAutoShowRating},
    {"RVConfiguration_StepIntoCameraTimes", &General::stepIntoCameraTimes, isCount},
    {"RVConfiguration_NeedRebuildDB", &General::needRebuildDB},
    {"RVConfiguration_NextPhotoID", &General::nextPhotoID, isCount},
    {"RVConfiguration_NextVideoID", &General::nextVideoID, isCount},
};

/// A record that is one archive in the user defaults, under its class's name.
template <typename Record>
struct ArchivedRecord {
    QString className;
    StoredFields<Record> fields;

    void load(Record& record) const {
        const QByteArray data = base::UserDefaults::standard().value(className).toByteArray();
        const base::Archive archive = base::Archive::fromData(data).value_or(base::Archive());
        for (const auto& field : fields)
            field.read(record, archive.value(field.key));
    }

    void save(const Record& record) const {
        base::Archive archive(className);
        for (const auto& field : fields)
            archive.set(field.key, field.write(record));
        base::UserDefaults::standard().setValue(className, archive.toData());
    }
};

const ArchivedRecord<Camera> kCamera{
    "RVCameraConfiguration",
    {
        {"RVCameraConfiguration_IsPhoto", &Camera::isPhoto},
        {"RVCameraConfiguration_PhotoMode", &Camera::photoMode, isCount},
        {"RVCameraConfiguration_VideoMode", &Camera::videoMode, isCount},
        {"RVCameraConfiguration_CameraPosition", &Camera::cameraPosition,
         between(Camera::Position::Back, Camera::Position::Front)},
        {"RVCameraConfiguration_FlashMode", &Camera::flashMode, between(Camera::Flash::Off, Camera::Flash::Auto)},
        {"RVCameraConfiguration_TorchMode", &Camera::torchMode, between(Camera::Torch::Off, Camera::Torch::On)},
        {"RVCameraConfiguration_IsFrontFlashOn", &Camera::isFrontFlashOn},
        {"RVCameraConfiguration_FocusPoint", &Camera::focusPointOfInterest, isUnitPoint},
        {"RVCameraConfiguration_ExposturePoint", &Camera::exposturePointOfInterest, isUnitPoint},
        {"RVCameraConfiguration_ZoomRate", &Camera::zoomRate, [](double rate) { return rate >= 1; }},
        {"RVCameraConfiguration_EffectCategoryName", &Camera::effectCategoryName},
        {"RVCameraConfiguration_EffectID", &Camera::effectID},
        {"RVCameraConfiguration_PanoramaEffectID", &Camera::panoramaEffectID},
        {"RVCameraConfiguration_ShowISO", &Camera::showISO},
        {"RVCameraConfiguration_ShowGradienter", &Camera::showGradienter},
        {"RVCameraConfiguration_ShowGrid", &Camera::showGrid},
        {"RVCameraConfiguration_TiltshitfMode", &Camera::tiltshitfMode, between(0, 4)},
        {"RVCameraConfiguration_ColorSplashMode", &Camera::colorSplashMode, between(0, 1)},
        {"RVCameraConfiguration_ColorSplashPos", &Camera::colorSplashPos, isUnitPoint},
        {"RVCameraConfiguration_ColorSplashColor", &Camera::colorSplashColor},
        {"RVCameraConfiguration_ColorSplashLocked", &Camera::colorSplashLocked},
    }};

const ArchivedRecord<Gallery> kGallery{"RVGalleryConfiguration",
                                       {
                                           {"RVGalleryConfiguration_CurIndex", &Gallery::curIndex},
                                           {"RVGalleryConfiguration_FromTag", &Gallery::fromTag, isScene},
                                           {"RVGalleryConfiguration_FirstFromTag", &Gallery::firstFromTag, isScene},
                                           {"RVGalleryConfiguration_CurState", &Gallery::curState,
                                            between(RVGalleryState::None, RVGalleryState::CollageFromViewer)},
                                           {"RVGalleryConfiguration_TipNumber", &Gallery::tipNumber, isCount},
                                           {"RVGalleryConfiguration_IsSingle", &Gallery::isSingle},
                                       }};

const ArchivedRecord<Edit> kEdit{
    "RVEditConfiguration",
    {
        {"RVEditConfiguration_SrcImageIsFromCR", &Edit::srcImageIsFromCR},
        {"RVEditConfiguration_CurrentEditEffectID", &Edit::currentEditEffectID},
        {"RVEditConfiguration_CurrentEditWhiteSkinEffectID", &Edit::currentEditWhiteSkinEffectID},
    }};

const ArchivedRecord<Share> kShare{"RVShareConfiguration",
                                   {
                                       {"RVShareConfiguration_FromTag", &Share::fromTag, isScene},
                                       {"RVShareConfiguration_ShareURL", &Share::shareURL},
                                       {"kRVFriendsDict", &Share::friendsDict},
                                       {"kRVTopicsDict", &Share::topicsDict},
                                   }};

}  // namespace

RVConfiguration& RVConfiguration::instance() {
    static RVConfiguration configuration;
    return configuration;
}

RVConfiguration::RVConfiguration() {
    load();
}

void RVConfiguration::load() {
    for (const auto& field : kGeneralFields)
        field.read(*this, base::UserDefaults::standard().value(field.key));
    kCamera.load(cameraConfiguration);
    kGallery.load(galleryConfiguration);
    kEdit.load(editConfiguration);
    kShare.load(shareConfiguration);
}

void RVConfiguration::save() const {
    for (const auto& field : kGeneralFields)
        base::UserDefaults::standard().setValue(field.key, field.write(*this));
    kCamera.save(cameraConfiguration);
    kGallery.save(galleryConfiguration);
    kEdit.save(editConfiguration);
    kShare.save(shareConfiguration);
    base::UserDefaults::standard().synchronize();
}

void RVConfiguration::createTables() {
    RVAPVInfo::createTables();
}

void RVConfiguration::updateIfNeed() {
    if (version.status() == RVVersionNew::Status::Current)
        return;
    createTables();
    version.storeCurrentVersion();
    save();
}
