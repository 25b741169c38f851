#pragma once

#include "platform/av/Composition.h"

#include <atomic>
#include <functional>
#include <memory>

namespace av {

/// Writes a composition as a QuickTime movie of high quality, in the background. Main thread only.
class ExportSession {
public:
    ExportSession(Composition composition, QString path)
        : composition_(std::move(composition)), path_(std::move(path)) {}

    /// The completion comes on the main thread, even if the session has gone by then. A failure leaves no file.
    void start(std::function<void(const std::optional<Error>&)> completion);

    bool isExporting() const { return state_->exporting; }
    /// From 0 to 1.
    double progress() const { return state_->progress; }

private:
    struct State {
        bool exporting = false;
        std::atomic<double> progress = 0;
    };

    Composition composition_;
    QString path_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace av
