#pragma once

#include "platform/ui/ViewController.h"

/// The application's name, version and credits, on a page of 320 x 480 points.
class RVAboutViewController : public ui::ViewController {
public:
    RVAboutViewController();

    unsigned supportedOrientations() const override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void doneAction();

    bool fixForRotate_ = false;
};
