#include "screens/viewer/RVSonoprintDisplayView.h"

#include "library/RVAPVInfo.h"
#include "screens/viewer/RVAudioPlay.h"

RVSonoprintDisplayView::RVSonoprintDisplayView(const RVAPVInfo& record)
    : RVPhotoDisplayView(record), audioPlay_(RVAudioPlay::initWidthPath(record.absoluteAudioPathForSonoprint())) {
    if (audioPlay_)
        audioPlay_->bPlaying().observe(this, [this](bool) { playStatusChanged(); });
}

bool RVSonoprintDisplayView::playing() const {
    return audioPlay_ && audioPlay_->bPlaying().get();
}

void RVSonoprintDisplayView::playORpause() {
    if (playing())
        audioPlay_->audioPause();
    else if (audioPlay_)
        audioPlay_->audioPlay();
}

void RVSonoprintDisplayView::stop() {
    if (playing())
        audioPlay_->audioStop();
}
