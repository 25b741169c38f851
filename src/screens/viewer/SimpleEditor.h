#pragma once

#include "platform/av/ExportSession.h"
#include "platform/base/Timer.h"

class EditDelegate {
public:
    virtual ~EditDelegate() = default;
    virtual void updateExportProgress(double /*fraction*/) {}
    virtual void notifyExportFinish(bool /*savedToAlbum*/) {}
};

/// Lays clips end to end, for playing or for export. Main thread.
class SimpleEditor : public base::Object {
public:
    struct Clip {
        av::Asset asset;
        /// The whole of it by default.
        std::optional<av::TimeRange> range = {};
    };

    void setClips(std::vector<Clip> clips) { clips_ = std::move(clips); }
    /// Leaves the clips' pictures out.
    void setOnlyAudio(bool onlyAudio) { onlyAudio_ = onlyAudio; }
    av::Composition buildComposition() const;

    /// Writes the composition as a new movie in the documents, and copies that to the device's photo album.
    void exportVideo(const Weak<EditDelegate>& delegate);

private:
    std::vector<Clip> clips_;
    bool onlyAudio_ = false;
    std::optional<av::ExportSession> export_;
    base::Timer progressTimer_{this};
};
