#pragma once

#include "platform/av/PlayerView.h"
#include "platform/av/StillGenerator.h"
#include "platform/ui/Button.h"
#include "screens/viewer/Playable.h"
#include "screens/viewer/RVVideoSlider.h"

class AssetBrowserItem;
class RVAPVInfo;

/// A video: its still under a play button, and from the first play on the movie itself. It pauses when the application
/// resigns active, and rewinds at the end.
class RVVideoDisplayView : public ui::View, public viewer::Playable, public RVVideoSliderDelegate {
public:
    RVVideoDisplayView(const QRectF& frame, std::shared_ptr<RVAPVInfo> record);

    /// Shows the stored still, or makes one.
    void genThumbnail();

    bool playing() const override { return playing_; }
    void playORpause() override;
    void stop() override;
    void seekToBegin();
    /// In seconds; 0 before the first play.
    double duration() const { return player_ ? player_->duration() : 0; }
    double currentTime() const { return player_ ? player_->currentTime() : 0; }

    void videoSliderValueDidChanged(RVVideoSlider& slider, bool held) override;
    void touchesBegan(const ui::Touches& touches) override;

    /// Not while the slider is held.
    base::Signal<> progressChanged;
    /// The file has turned out to hold nothing that can be played.
    base::Signal<> unreadable;

protected:
    void layoutSubviews() override;

private:
    using Still = av::StillGenerator::Still;

    bool loadAsset();
    bool makePlayer();
    void keepStill(const Still& still);
    void giveUp();
    void rateDidChange(double rate);
    void endScrubbing();
    void setFillFrame(bool fills);

    std::shared_ptr<RVAPVInfo> apvInfo_;
    std::shared_ptr<AssetBrowserItem> assetItem_;
    std::shared_ptr<av::Player> player_;
    bool playing_ = false;
    bool fillFrame_ = false;
    /// Present while the slider is held.
    std::optional<double> playRateToRestore_;

    std::shared_ptr<ui::ImageView> thumbView_;
    std::shared_ptr<av::PlayerView> playView_;
    std::shared_ptr<ui::Button> playBtn_;
};
