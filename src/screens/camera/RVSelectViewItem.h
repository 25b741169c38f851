#pragma once

#include <QVariant>

struct REKEffectInfo;

/// One entry of a picker: an effect, a shooting mode or a tilt-shift shape.
struct RVSelectViewItem {
    static RVSelectViewItem itemWithEffectInfo(const REKEffectInfo& effect);

    RVSelectViewItem() = default;
    /// From an entry of a bundle list. Whatever is missing reads as 0, false or empty.
    explicit RVSelectViewItem(const QVariantMap& dictionary);

    int ID = 0;
    bool enabled = false;
    int index = 0;
    QString name;  ///< A key of the string tables.
    QString icon;
    QString onIcon;  ///< Shown while the entry is chosen; an effect has none.
};
