#include "screens/viewer/RVVideoDisplayView.h"

#include "common/ImageTools.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/image/Codec.h"
#include "platform/ui/Application.h"
#include "screens/viewer/AssetBrowserItem.h"
#include "screens/viewer/SimpleEditor.h"

namespace {

constexpr QSize kStillSize{480, 360};
constexpr int kReportsPerVideo = 360;

}  // namespace

RVVideoDisplayView::RVVideoDisplayView(const QRectF& frame, std::shared_ptr<RVAPVInfo> record)
    : View(frame), apvInfo_(std::move(record)), thumbView_(add<ui::ImageView>()), playView_(add<av::PlayerView>()),
      playBtn_(add<ui::Button>(QRectF(0, 0, 150, 150))) {
    thumbView_->setContentMode(ui::ContentMode::AspectFit);
    playView_->setUserInteractionEnabled(false);
    playBtn_->setImage(rvImageNamed("playBtn.png"));
    playBtn_->setImage(rvImageNamed("playBtnDis.png"), ui::Button::kHighlighted);
    playBtn_->onTap(this, [this] { playORpause(); });
    base::notifications().addObserver(this, ui::kWillResignActive, [this] { stop(); });
}

void RVVideoDisplayView::layoutSubviews() {
    thumbView_->setFrame(bounds());
    playView_->setFrame(bounds());
    playBtn_->setCenter(bounds().center());
    setFillFrame(false);
}

void RVVideoDisplayView::setFillFrame(bool fills) {
    fillFrame_ = fills;
    playView_->setVideoGravity(fills ? av::PlayerView::Gravity::AspectFill : av::PlayerView::Gravity::AspectFit);
}

void RVVideoDisplayView::touchesBegan(const ui::Touches& touches) {
    if (touches.front()->tapCount > 1)
        setFillFrame(!fillFrame_);
    View::touchesBegan(touches);
}

void RVVideoDisplayView::genThumbnail() {
    thumbView_->setImage(image::Image::fromFile(apvInfo_->videoPreviewPath()));
    if (thumbView_->image() || !loadAsset())
        return;
    assetItem_->generateThumbnailAsynchronously(kStillSize, AssetBrowserItem::FillMode::Crop,
                                                base::tied(this, [this](const Still& still) { keepStill(still); }));
}

void RVVideoDisplayView::keepStill(const Still& still) {
    if (still.error)
        base::logWarning("Couldn't generate thumbnail for %@, error:%@", assetItem_->title(), still.error->description);
    if (still.image.isNull())
        return;
    thumbView_->setImage(image::Image(still.image));
    // The video may have been deleted while its still was being made.
    if (RVAPVInfo::apvInfoWithItemID(apvInfo_->itemID()))
        base::writeFile(apvInfo_->videoPreviewPath(), image::encodeJpeg(thumbView_->image(), 1));
}

bool RVVideoDisplayView::loadAsset() {
    assetItem_ = std::make_shared<AssetBrowserItem>(apvInfo_->filePath());
    const bool loaded = !assetItem_->asset().tracks().empty();
    if (!loaded)
        giveUp();
    return loaded;
}

void RVVideoDisplayView::giveUp() {
    thumbView_->setHidden(true);
    playBtn_->setHidden(true);
    unreadable();
}

bool RVVideoDisplayView::makePlayer() {
    if (!loadAsset())
        return false;
    SimpleEditor editor;
    editor.setClips({{assetItem_->asset()}});
    editor.setOnlyAudio(assetItem_->audioOnly());
    const auto player = std::make_shared<av::Player>();
    player->setItem(editor.buildComposition());
    if (player->status() != av::Player::Status::ReadyToPlay) {
        giveUp();
        return false;
    }

    player_ = player;
    player_->rate().observe(this, [this](double rate) { rateDidChange(rate); });
    player_->didPlayToEnd().connect(this, [this] { seekToBegin(); });
    player_->addTimeObserver(this, duration() / kReportsPerVideo, [this](av::Seconds) {
        if (!playRateToRestore_)
            progressChanged();
    });
    playView_->setPlayer(player_);
    thumbView_->setHidden(true);
    return true;
}

void RVVideoDisplayView::playORpause() {
    if (playing_) {
        stop();
        return;
    }
    if (!player_ && !makePlayer())
        return;
    if (currentTime() >= duration())
        player_->seek(0);
    player_->play();
}

void RVVideoDisplayView::stop() {
    endScrubbing();
    if (player_)
        player_->pause();
}

void RVVideoDisplayView::rateDidChange(double rate) {
    if (playRateToRestore_)
        return;
    playing_ = rate != 0;
    playBtn_->setHidden(playing_);
    playStatusChanged();
}

void RVVideoDisplayView::seekToBegin() {
    if (!player_)
        return;
    player_->seek(0);
    progressChanged();
}

void RVVideoDisplayView::videoSliderValueDidChanged(RVVideoSlider& slider, bool held) {
    if (!player_)
        return;
    if (!held) {
        endScrubbing();
        return;
    }
    if (!playRateToRestore_)
        playRateToRestore_ = player_->rate().get();
    player_->pause();
    player_->seek(slider.value(), duration() / std::max(1.0, slider.width()));
}

void RVVideoDisplayView::endScrubbing() {
    if (const auto rate = std::exchange(playRateToRestore_, std::nullopt))
        player_->setRate(*rate);
}
