#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Says that work is going on. It is hidden unless it spins.
class Spinner : public View {
public:
    enum class Size { Small = 20, Large = 37 };

    explicit Spinner(Size size = Size::Small);

    void start();
    void stop();
    bool isSpinning() const;
    void setColor(const QColor& color);

private:
    class Arc;
    std::shared_ptr<Arc> arc_;
};

/// A bar that fills from the left.
class ProgressView : public View {
public:
    explicit ProgressView(const QRectF& frame = {0, 0, 150, 9});

    double progress() const { return progress_; }
    /// 0 to 1.
    void setProgress(double progress);

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;

private:
    double progress_ = 0;
};

/// A dot for each page. A tap on either side of the current dot moves one page that way and sends kValueChanged.
class PageControl : public Control {
public:
    explicit PageControl(const QRectF& frame = {});

    int pageCount() const { return pageCount_; }
    void setPageCount(int count);
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    void setHidesForSinglePage(bool hides);

    QSizeF sizeThatFits(QSizeF) const override;
    void touchesEnded(const Touches& touches) override;

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;

private:
    QPointF dotCenter(int page) const;

    int pageCount_ = 0;
    int currentPage_ = 0;
    bool hidesForSinglePage_ = false;
};

}  // namespace ui
