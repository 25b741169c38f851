#pragma once

#include "capture/RMKMediaSession.h"
#include "capture/imports/RMKCameraImport.h"
#include "capture/layers/RMKMediaCameraLayer.h"

#include <QImage>

#include <mutex>

namespace test {

/// Two live looks: one that bends the colours through curves, and one that leaves none.
inline constexpr int kCurveLook = 52;
inline constexpr int kMonochromeLook = 102;

/// A running media session, wired as the camera screen wires it, that writes down what is announced.
class CameraRig : public base::Object {
public:
    /// Starts GL and configures the capture engine, as the launch does.
    CameraRig();
    ~CameraRig() override;

    void startPhoto(int effectID = 0, av::Preset preset = av::Preset::Photo);
    void startVideo(int effectID = 0);
    void useCamera(av::CameraPosition position);
    static void hold(device::Orientation orientation);

    /// The info of a photo of that name, taken as the device is held now. `values` go into its photo dictionary; where
    /// they name no partial file, it is written by way of one of that name in Library/PartialFiles.
    QVariantMap photoInfo(const QString& name, QVariantMap values = {}) const;
    /// The same for a small movie with sound.
    static QVariantMap movieInfo(const QString& path, QVariantMap values = {});

    /// The user infos of all notifications of that name so far.
    std::vector<QVariantMap> heard(const QString& notification) const;

    std::shared_ptr<RMKMediaCameraLayer> layer() const { return session->cameraLayer(); }

    std::shared_ptr<RMKMediaSession> session = std::make_shared<RMKMediaSession>();
    std::shared_ptr<RMKCameraImport> camera = std::make_shared<RMKCameraImport>();
    QImage preview;  ///< The last frame shown.

private:
    void start(RMKMediaSession::Type type, unsigned mode, av::Preset preset, std::shared_ptr<RMKMediaOutput> file,
               int effectID);

    std::shared_ptr<RMKMediaOutput> previewOutput_;
    std::shared_ptr<RMKMediaOutput> fileOutput_;
    mutable std::mutex mutex_;
    std::map<QString, std::vector<QVariantMap>> heard_;
};

}  // namespace test
