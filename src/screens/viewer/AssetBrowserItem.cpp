#include "screens/viewer/AssetBrowserItem.h"

#include "platform/base/Dispatch.h"

#include <QFileInfo>

namespace {

constexpr av::Seconds kStillTime = 0.5;

av::StillGenerator::Still stillOf(const av::Asset& asset, QSize size, bool crops) {
    av::StillGenerator generator(asset);
    generator.setAppliesPreferredTransform(true);
    generator.setMaximumSize(crops ? asset.videoTrack()->uprightSize().scaled(size, Qt::KeepAspectRatioByExpanding)
                                   : size);
    auto still = generator.stillAt(kStillTime);
    if (crops && !still.error) {
        const QSize whole = still.image.size();
        const QSize kept = size.scaled(whole, Qt::KeepAspectRatio);
        const QSize margin = (whole - kept) / 2;
        still.image = still.image.copy({QPoint(margin.width(), margin.height()), kept});
    }
    return still;
}

}  // namespace

QString AssetBrowserItem::title() const {
    return QFileInfo(path_).completeBaseName();
}

const av::Asset& AssetBrowserItem::asset() {
    return asset_ ? *asset_ : asset_.emplace(path_);
}

void AssetBrowserItem::generateThumbnailAsynchronously(QSize size, FillMode mode, StillHandler handler) {
    const bool crops = mode == FillMode::Crop;
    if (!canGenerateThumbnailImage() || (crops && size.isEmpty())) {
        handler({});
        return;
    }
    base::runInBackground([=, this, handler = std::move(handler), owner = base::Owner(this), movie = asset()] {
        base::post(owner, [this, handler, still = stillOf(movie, size, crops)] {
            stillFailed_ = still.error.has_value();
            handler(still);
        });
    });
}
