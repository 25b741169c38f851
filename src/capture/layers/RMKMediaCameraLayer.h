#pragma once

#include "capture/analysis/PMKDelegate.h"
#include "capture/layers/RMKMediaLayer.h"
#include "platform/device/Hardware.h"

class PMKWrapper;
class RMKCameraImport;
class RMKThirdPartyRunLoop;

namespace av {
struct Exposure;
}

/// The camera's layer. Every frame takes up the settings as they then are, so setting one draws nothing. Frames are
/// dropped until it has an effect, while the application is not active, and while a save holds the render lock.
class RMKMediaCameraLayer : public RMKMediaLayer {
public:
    explicit RMKMediaCameraLayer(const std::shared_ptr<RMKCameraImport>& import);
    ~RMKMediaCameraLayer() override;

    /// What kRMKMediaSessionISOAndColorInfoDidReceivedNotification tells.
    bool supportISO() const { return supportISO_; }
    void setSupportISO(bool support) { supportISO_ = support; }
    bool supportColor() const { return supportColor_; }
    void setSupportColor(bool support) { supportColor_ = support; }

    /// Each change brings a new analysis task, which is not started. With both on, it detects smiles.
    bool supportSmileDetection() const { return supportSmileDetection_; }
    void setSupportSmileDetection(bool support);
    bool supportPMK() const { return supportPMK_; }
    void setSupportPMK(bool support);

    void startSmileDetection() { setTaskWorking(true); }
    void stopSmileDetection() { setTaskWorking(false); }

    /// Null unless the task is the panorama's; without it the functions below do nothing.
    std::shared_ptr<PMKWrapper> pmkWrapper() const;
    void setPmkDelegate(Weak<PMKDelegate> delegate);
    void startPMK() { setTaskWorking(true); }
    void stopPMK() { setTaskWorking(false); }
    void cancelPMK();
    /// Stores the stitched picture as the shot's still. The shot fails when there is none.
    void savePMK(const capture::Shot& shot);

    /// The still that a snapshot of this layer refers to, relative to the Library folder.
    const QString& stillImagePath() const { return stillImagePath_; }
    void setStillImagePath(const QString& path) { stillImagePath_ = path; }

    /// The direction that effects get while the device is held so.
    static int transDirection(device::Orientation held);

    void processImportFrame(av::VideoFrame& frame) override;
    void processImportAudio(const av::AudioBuffer& sound) override;
    void processImportStillFrame(const av::CapturedStill& still, const capture::Shot& shot) override;

private:
    void effectDidChange(const REKEffectInfo& effect) override { settings_.resetColorSplashAndTiltShift(effect); }
    void settingsDidChange() override {}

    bool learnFrameSize(QSize size);
    void showFrame(const QImage& pixels);
    void pickColor(const QImage& pixels);
    void handToAnalysis(const QImage& pixels);
    void broadcast(const av::Exposure& exposure);
    void updateThirdPartySetting();
    void setTaskWorking(bool working);

    Weak<RMKCameraImport> camera_;
    std::unique_ptr<RMKThirdPartyRunLoop> thirdPartyRunLoop_;
    bool supportISO_ = false;
    bool supportColor_ = false;
    bool supportSmileDetection_ = false;
    bool supportPMK_ = false;
    int broadcastCount_ = 0;
    QString stillImagePath_;
};
