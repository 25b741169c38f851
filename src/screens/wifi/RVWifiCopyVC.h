#pragma once

#include "platform/ui/ViewController.h"

class HTTPServer;
class RVWifiCopyVC;

namespace transfer {
class ServedLibrary;
}
namespace ui {
class Label;
}

class RVWifiCopyVCDelegate {
public:
    virtual ~RVWifiCopyVCDelegate() = default;

    /// The user has left the screen by its back button.
    virtual void willDismissViewController(RVWifiCopyVC& screen) = 0;
};

/// Shows the address of the transfer server, which runs while this screen is on show and the application is in the
/// foreground. A browser may add to the media library and delete from it meanwhile, so whoever shows the library
/// reads it again afterwards; an upload that had arrived whole by then may be taken in later still, which
/// transfer::kServedLibraryDidAddUpload tells. Its preferred size is 320 x 480.
class RVWifiCopyVC : public ui::ViewController {
public:
    RVWifiCopyVC();
    ~RVWifiCopyVC() override;

    void setDelegate(Weak<RVWifiCopyVCDelegate> delegate) { delegate_ = std::move(delegate); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void buildContent();
    void buildNavigationItem();
    void startServer();
    void stopServer();
    void showAddress(const QString& address);
    void backTapped();
    void back();

    Weak<RVWifiCopyVCDelegate> delegate_;
    std::shared_ptr<transfer::ServedLibrary> library_;
    std::shared_ptr<HTTPServer> httpServer_;
    std::shared_ptr<ui::Label> urlLabel_;
    std::shared_ptr<ui::Label> urlSampleLabel_;
    bool onShow_ = false;
};
