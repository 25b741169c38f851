#pragma once

#include "capture/CaptureInfo.h"
#include "capture/RMKMediaCommand.h"
#include "capture/RMKMediaSessionConfig.h"
#include "capture/editor/RMKMediaEditor.h"
#include "capture/layers/RMKMediaLayer.h"
#include "capture/outputs/RMKMediaOutput.h"

class RMKMediaPhotoEditor;
class RMKMediaPhotoFileOutput;

namespace base {
class Operation;
}

/// Runs the camera: it holds the imports, one editor with a layer for each, and the outputs. A capture is described by
/// an info dictionary (CaptureInfo.h), which comes back as the user info of every notification about it.
///
/// Hold it in a shared_ptr. Main thread, except that a session made from a snapshot belongs to the thread that made it.
class RMKMediaSession : public base::Object,
                        public RMKMediaSessionConfig,
                        public RMKMediaLayerDelegate,
                        public RMKMediaOutputDelegate {
public:
    enum class Type { None, Photo, Video };
    /// What redraws the preview.
    enum class RunloopMode { FramesOnly, LayerUpdates };
    enum class SaveResult { Saved, Cancelled, Unreadable, NotWritten };

    RMKMediaSession() = default;
    /// Rebuilds the scene of a photo, with its still loaded, for executeSavePhotoWithOperation().
    explicit RMKMediaSession(const QVariantMap& snapshot);
    ~RMKMediaSession() override;

    Type type() const { return type_; }
    /// A change brings a new editor. The caller creates the layers and connects the outputs again.
    void setType(Type type);
    const std::shared_ptr<RMKMediaEditor>& editor() const { return editor_; }
    RunloopMode runloopMode() const { return runloopMode_; }
    void setRunloopMode(RunloopMode mode) { runloopMode_ = mode; }
    /// Of the latest capture.
    const QVariantMap& info() const { return info_; }

    /// @name Imports and outputs. Each of these takes null, and then does nothing.
    /// @{
    const std::vector<std::shared_ptr<RMKMediaImport>>& imports() const { return imports_; }
    bool canAddImport(const std::shared_ptr<RMKMediaImport>& import) const;
    void addImport(std::shared_ptr<RMKMediaImport> import);
    void removeImport(std::shared_ptr<RMKMediaImport> import);
    void removeAllImports();
    void createLayerForImport(const std::shared_ptr<RMKMediaImport>& import,
                              const std::shared_ptr<RMKMediaEditor>& editor);
    void removeLayerForImport(const std::shared_ptr<RMKMediaImport>& import,
                              const std::shared_ptr<RMKMediaEditor>& editor);

    const std::vector<std::shared_ptr<RMKMediaOutput>>& outputs() const { return outputs_; }
    bool canAddOutput(const std::shared_ptr<RMKMediaOutput>& output) const;
    /// Does not connect it.
    void addOutput(std::shared_ptr<RMKMediaOutput> output);
    void removeOutput(std::shared_ptr<RMKMediaOutput> output);
    void removeAllOutputs();
    void connectOutput(const std::shared_ptr<RMKMediaOutput>& output, const std::shared_ptr<RMKMediaEditor>& editor);
    void disconnectOutput(const std::shared_ptr<RMKMediaOutput>& output, const std::shared_ptr<RMKMediaEditor>& editor);
    /// @}

    /// The editor's camera layer, or null.
    std::shared_ptr<RMKMediaCameraLayer> cameraLayer() const;

    /// False, and nothing is posted, without a camera layer. Otherwise "captured" or "failed" follows, on any thread,
    /// and after "captured" the save queue brings "finished" or "failed".
    bool capturePhotoWithInfo(const QVariantMap& info);

    /// False without a preview output and a movie output.
    bool startRecordingWithInfo(const QVariantMap& info);
    /// "Finished" or "failed" follows, on a later turn of the main loop.
    void stopRecording();
    void pauseRecording();
    void resumeRecording();
    void cancelRecording();

    /// Starts a panorama's sweep. False without a camera layer.
    bool startPMKWithInfo(const QVariantMap& info);
    /// Ends the sweep and stitches it. The layer's PMKDelegate always hears pmkPostProcessFinish().
    void stopPMK();
    /// Whether the stitching gave a picture; a sweep that was stopped before its first frame gives none.
    bool hasPMKResult() const;
    /// Hands the picture to the save queue and posts "captured" before it returns; "failed" when there is none.
    void finishPMK();
    void cancelPMK();

    /// Renders and writes the photo of a rebuilt session. Unless it was cancelled it posts "finished" or "failed".
    SaveResult executeSavePhotoWithOperation(const base::Operation& operation);

    /// Switching the history on or off empties it.
    void setSupportedHistoryCommands(bool supported);
    const std::optional<std::vector<RMKMediaCommand>>& historyCommands() const { return historyCommands_; }
    void executeCommand(const RMKMediaCommand& command);

private:
    void mediaLayerDidUpdate(RMKMediaLayer& layer) override;
    void cameraLayerProcessVideo(RMKMediaCameraLayer& layer, av::VideoFrame& frame) override;
    void cameraLayerProcessAudio(RMKMediaCameraLayer& layer, const av::AudioBuffer& sound) override;
    void cameraLayerDidCapture(const capture::Shot& shot, QSize size, const image::Metadata& tags) override;
    void cameraLayerCaptureDidFailed(const capture::Shot& shot) override;
    void mediaPhotoFileOutputCompletion(bool written) override;
    void mediaVideoFileOutputCompletion(const QVariantMap& info, bool completed) override;
    void mediaOutputAcquiringFailedWithError(const capture::Error& error) override;

    std::shared_ptr<RMKMediaPhotoEditor> photoEditor() const;
    void preparePhoto(const QVariantMap& info);
    capture::Shot makeShot(RMKMediaCameraLayer& layer);
    void restoreImport(const QVariantMap& description, const RMKMediaPhotoFileOutput& output, bool unmirror);

    std::vector<std::shared_ptr<RMKMediaImport>> imports_;
    std::shared_ptr<RMKMediaEditor> editor_;
    std::vector<std::shared_ptr<RMKMediaOutput>> outputs_;
    Type type_ = Type::None;
    RunloopMode runloopMode_ = RunloopMode::LayerUpdates;
    std::optional<std::vector<RMKMediaCommand>> historyCommands_;
    QVariantMap info_;
    bool photoWritten_ = false;
};
