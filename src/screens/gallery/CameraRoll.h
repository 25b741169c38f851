#pragma once

#include "library/RVCRController.h"
#include "platform/base/Signal.h"

namespace gallery {

/// Keeps the gallery's data source of the photo library: made at its first use, and scanned again when it is stale.
class CameraRoll : public base::Object {
public:
    ~CameraRoll() override;

    /// Null until it has been made, which is done in the background.
    const std::shared_ptr<RVCRController>& controller() const { return controller_; }
    /// Makes or scans it if need be. False when it is up to date already; otherwise `scanned` follows.
    bool refresh();
    void markStale() { stale_ = true; }
    bool isStale() const { return stale_; }

    /// Whether or not the scan succeeded.
    base::Signal<> scanned;

private:
    void adopt(std::shared_ptr<RVCRController> controller);

    std::shared_ptr<RVCRController> controller_;
    bool requested_ = false;
    bool stale_ = false;
};

}  // namespace gallery
