#include "screens/share/composer/RVKPlaceHolderTextView.h"

#include "platform/base/UserDefaults.h"
#include "platform/image/Palette.h"

namespace {

constexpr QMarginsF kHintInsets{10, 8, 8, 8};

bool readsFromTheRight() {
    const QString language = base::UserDefaults::standard().value("AppleLanguages").toStringList().value(0);
    return language == "ar" || language == "he";
}

}  // namespace

RVKPlaceHolderTextView::RVKPlaceHolderTextView(const QRectF& frame, const QFont& font, const QString& hint)
    : TextView(frame), placeHolderLabel_(add<ui::Label>(bounds() - kHintInsets, hint)) {
    setFont(font);
    placeHolderLabel_->setFont(font);
    placeHolderLabel_->setNumberOfLines(0);
    placeHolderLabel_->setTextColor(palette::kMuted);
    placeHolderLabel_->setAlignment(Qt::AlignTop | (readsFromTheRight() ? Qt::AlignRight : Qt::AlignLeft));
}
