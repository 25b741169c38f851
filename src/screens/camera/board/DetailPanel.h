#pragma once

#include "platform/ui/View.h"

#include <QVariantMap>

#include <array>

namespace ui {
class Label;
}  // namespace ui

namespace camera {

/// "1/60s", or whole seconds and tenths for more than one second.
QString exposureTimeText(double seconds);

/// ISO, focal length, f-number and exposure time, one below the other. It is empty until it hears of them.
class DetailPanel : public ui::View {
public:
    DetailPanel();

    /// Takes the media session's exposure data. Whatever is missing reads as 0.
    void show(const QVariantMap& exposure);

private:
    std::shared_ptr<ui::View> plate_;
    std::array<std::shared_ptr<ui::Label>, 4> lines_;
};

}  // namespace camera
