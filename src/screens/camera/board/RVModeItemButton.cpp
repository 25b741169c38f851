#include "screens/camera/board/RVModeItemButton.h"

#include "platform/base/Localization.h"
#include "screens/camera/RVModeInfo.h"

#include <algorithm>
#include <array>

namespace {

// The name's two lines under the icon. Items stand only a few points apart, and the last one meets the chooser's end,
// so a name keeps a margin on either side: one that would come closer is set like any other that is too wide.
constexpr double kNameMargin = 5;
constexpr QRectF kNameFrame{kNameMargin, 45.5, RVModeItemButton::kSize.width() - 2 * kNameMargin, 35.5};
constexpr QMarginsF kIconInsets{0, -30, 0, 0};
constexpr double kOneLine = 20;
constexpr double kFontStep = 2;
constexpr double kSmallestFont = 8;

/// In these languages a name is only shrunk to fit; in the others it is first kept from breaking inside a word. The
/// whole tag counts, so "ja-JP" is not one of them.
bool isWrittenWithoutSpaces(const QString& language) {
    return std::ranges::any_of(std::array{"zh-Hans", "zh-Hant", "ja", "ko"}, [&](const char* tag) {
        return language.compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

camera::NameFit camera::fitModeName(const QString& name, QSizeF room, bool keepsWordsWhole) {
    NameFit fit;
    const auto height = [&] { return ui::textSize(name, ui::font(fit.fontSize), room.width()).height(); };
    const auto shrink = [&] { fit.fontSize = std::max(kSmallestFont, fit.fontSize - kFontStep); };
    const auto isTooWide = [&](const QString& word) {
        return ui::textSize(word, ui::font(fit.fontSize)).width() > room.width();
    };

    if (keepsWordsWhole && height() > kOneLine) {
        if (name.contains(' ')) {
            for (const QString& word : name.split(' ')) {
                if (isTooWide(word))
                    shrink();
                if (isTooWide(word)) {
                    shrink();
                    break;
                }
            }
        } else {
            // One word keeps one line, with a hyphen too: broken after it, the name of the last item would reach the
            // chooser's end.
            fit.lines = 1;
        }
    }
    while (fit.fontSize > kSmallestFont && height() > room.height())
        shrink();
    return fit;
}

RVModeItemButton::RVModeItemButton(QPointF origin, const RVModeInfo& mode) : Button({origin, kSize}) {
    setTag(mode.ID);
    setImageInsets(kIconInsets);
    setImage(image::Image::named(mode.icon));
    for (const State state : {kHighlighted, kDisabled, kSelected})
        setImage(image::Image::named(mode.onIcon), state);

    const auto label = add<ui::Label>(kNameFrame, localized(mode.name));
    const camera::NameFit fit =
        camera::fitModeName(label->text(), kNameFrame.size(), !isWrittenWithoutSpaces(base::preferredLanguage()));
    label->setFont(ui::font(fit.fontSize));
    label->setNumberOfLines(fit.lines);
    // Every name starts right under its icon, so that one of two lines hangs below the others instead of standing
    // half a line higher.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}
