#pragma once

#include <QString>

#include <memory>

class RVKSharer;

namespace share {

/// The numbers are the tags of the bundle's target list.
enum class Target { Composer = 0, Album = 1, Mail = 2, Instagram = 3, WeChatChat = 4, WeChatTimeline = 5 };

}  // namespace share

class RVSNSSelectViewDelegate {
public:
    virtual ~RVSNSSelectViewDelegate() = default;

    /// The chooser then closes, except for Instagram, whose menu points at it.
    virtual void selectViewJumpto(share::Target) {}
    /// The chooser stays open.
    virtual void chooseOneTap(const std::shared_ptr<RVKSharer>& /*account*/) {}
    virtual void clickOneTapSharerSetting() {}
    virtual void selectViewDidClickCancelBtn() {}
    /// The key under which the choice is logged.
    virtual QString shareSourceName() const { return "GalleryShare"; }
};
