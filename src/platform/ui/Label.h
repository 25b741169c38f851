#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/View.h"

namespace ui {

/// Shows a text: white, 17 points, on one line, at the left and vertically centred, unless told otherwise. A text
/// that does not fit is set a little smaller before it is cut short. Lines break only between words (and between
/// Chinese characters): a word that is wider than the label shrinks the type, and only at the smallest type does it
/// break. A text of one word, as a short message in Chinese is, keeps one line while the type may shrink that far, and
/// no Chinese character is left alone on the last line. It takes no touches.
class Label : public View {
public:
    explicit Label(const QRectF& frame = {}, QString text = {});

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QFont& font() const { return font_; }
    void setFont(const QFont& font);
    QColor textColor() const { return color_; }
    void setTextColor(const QColor& color);
    /// Horizontal, and Qt::AlignTop or Qt::AlignBottom if the text is not to be centred.
    void setAlignment(Qt::Alignment alignment);
    /// 0 for as many as it takes.
    void setNumberOfLines(int lines);
    void setElideMode(Qt::TextElideMode mode);
    /// How far the font may shrink to fit.
    void setMinimumScale(double scale);
    QColor textShadowColor() const { return shadowColor_; }
    void setTextShadow(const QColor& color, QPointF offset = {0, -1});

    QSizeF sizeThatFits(QSizeF limit) const override;

    /// What is drawn at the label's present size: its lines, and the size in pixels that the type shrank to.
    struct Shown {
        QStringList lines;
        int pixelSize = 0;
    };
    Shown shown() const;

protected:
    void draw(QPainter& painter, const QRectF& bounds) override;
    void drawText(QPainter& painter, const QRectF& area, const QColor& color);

private:
    struct Fitted;
    void textDidChange();
    std::shared_ptr<Fitted> fit(QSizeF room) const;

    QString text_;
    QFont font_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int lines_ = 1;
    Qt::TextElideMode elideMode_ = Qt::ElideRight;
    double minimumScale_ = 0.75;
    QColor shadowColor_ = Qt::transparent;
    QPointF shadowOffset_;
    std::shared_ptr<Fitted> fitted_;
};

}  // namespace ui
