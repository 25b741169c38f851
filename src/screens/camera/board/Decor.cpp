#include "screens/camera/board/Decor.h"

#include "platform/image/Palette.h"

namespace camera {

std::shared_ptr<ui::ImageView> addPicture(ui::View& parent, const QString& name, QPointF center) {
    auto picture = parent.add<ui::ImageView>(image::Image::named(name));
    picture->setCenter(center);
    return picture;
}

std::shared_ptr<ui::View> addPlate(ui::View& parent, const QRectF& frame, double cornerRadius) {
    auto plate = parent.add<ui::View>(frame);
    plate->setBackgroundColor(palette::kScrim);
    plate->setCornerRadius(cornerRadius);
    plate->setUserInteractionEnabled(false);
    return plate;
}

}  // namespace camera
