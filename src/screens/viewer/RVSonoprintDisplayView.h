#pragma once

#include "screens/viewer/Playable.h"
#include "screens/viewer/RVPhotoDisplayView.h"

class RVAudioPlay;

/// A photo with sound. While its record names no sound file it is only a photo, and never plays.
class RVSonoprintDisplayView : public RVPhotoDisplayView, public viewer::Playable {
public:
    explicit RVSonoprintDisplayView(const RVAPVInfo& record);

    bool playing() const override;
    void playORpause() override;
    void stop() override;

private:
    std::shared_ptr<RVAudioPlay> audioPlay_;
};
