#include "screens/share/handoffs/RVWeiXinSharer.h"

#include "platform/device/Handoffs.h"
#include "platform/image/Codec.h"
#include "screens/share/handoffs/OtherApps.h"

namespace {

const share::OtherApp kWeChat{"WeChat", "wechat", "414478124"};

}  // namespace

bool RVWeiXinSharer::send() {
    if (!share::requireApp(kWeChat) || !item_->image())
        return false;
    item_->setImage(share::redrawn(item_->image(), share::sizeForWeChat));
    std::vector<device::Attachment> files{{"image.png", "image/png", image::encodePng(item_->image())}};

    if (const image::Image thumbnail = item_->thumbnailImage()) {
        const image::Image reduced = share::redrawn(thumbnail, share::sizeForWeChatThumbnail);
        if (reduced != thumbnail)
            item_->setThumbnailImage(reduced);
        files.push_back({"thumb.png", "image/png", image::encodePng(reduced)});
    }
    const QVariantMap request{
        {"scene", int(scene_)}, {"bText", false}, {"title", "Glimmora™"}, {"description", item_->filePath}};
    return device::sendToApp(kWeChat.section, request, files);
}
