#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"

/// The application's progress overlay, in the middle of the key window. It takes no touches.
/// It always stands upright, as the window does, so nobody has to turn it.
class RVActivityIndicator : public ui::View {
public:
    /// Makes one if there is none. It is not on show until it is told to display something.
    static RVActivityIndicator& currentIndicator();

    RVActivityIndicator();

    /// A spinner, over a text if there is one.
    void displayActivity(const QString& message = {});
    /// A tick over a text, for a moment.
    void displayCompleted(const QString& message);
    /// A large text in place of the spinner; an empty one takes it away.
    void setCenterMessage(const QString& message);
    void setSubMessage(const QString& message);

    /// Fades out and goes, unless it is displayed again meanwhile.
    void hide();
    void hideAfterDelay();

protected:
    void layoutSubviews() override;

private:
    void show();

    std::shared_ptr<ui::Spinner> spinner_;
    std::shared_ptr<ui::Label> centerLabel_;
    std::shared_ptr<ui::Label> subLabel_;
    base::Timer hideTimer_{this};
};
