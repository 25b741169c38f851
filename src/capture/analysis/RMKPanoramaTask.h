#pragma once

#include "capture/analysis/PMKWrapper.h"
#include "capture/analysis/RMKThirdPartyRunLoop.h"

/// Feeds the camera's frames to a panorama.
class RMKPanoramaTask : public RMKThirdPartyTask {
public:
    const std::shared_ptr<PMKWrapper>& pmkWrapper() const { return pmkWrapper_; }

    bool isWorking() const override { return pmkWrapper_->isWorking(); }
    /// During a sweep either value stops it.
    void setIsWorking(bool working) override;

    bool runActionInMainThread() const override { return true; }
    void action() override;

private:
    std::shared_ptr<PMKWrapper> pmkWrapper_ = std::make_shared<PMKWrapper>();
};
