#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

#include <QVariantMap>

/// A picture that opens an address when it is tapped, or posts "URLImageMail" if its address is "Mail".
class RVURLImageView : public ui::ImageView {
public:
    RVURLImageView(image::Image image, QString urlString);

    void touchesBegan(const ui::Touches& touches) override;
    void touchesMoved(const ui::Touches& touches) override;
    void touchesEnded(const ui::Touches& touches) override;
    void touchesCancelled(const ui::Touches& touches) override;

private:
    bool isInside(const ui::Touches& touches) const;
    void letStripScroll(bool scrolls);

    QString urlString_;
    std::shared_ptr<ui::ImageView> backImageView_;
};

/// A horizontal strip of promotion pictures, described by a property list with the keys "ImageViewSapcing",
/// "ImageViewSize" and "Pictures".
class RVURLScrollView : public ui::ScrollView {
public:
    RVURLScrollView(const QRectF& frame, const QVariantMap& layout);

    /// Lays the pictures out again for the present frame.
    void updateUI();
    /// "Landscape" or "Portrait".
    void useImageNameType(const QString& type);
    void removeUrlImgIndex(int index);

private:
    struct Picture {
        std::shared_ptr<RVURLImageView> view;
        QVariantMap names;
    };

    QVariantMap spacing_;
    QVariantMap size_;
    std::vector<Picture> pictures_;
};
