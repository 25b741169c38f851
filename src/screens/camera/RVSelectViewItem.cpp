#include "screens/camera/RVSelectViewItem.h"

#include "render/REKEffectInfo.h"

RVSelectViewItem RVSelectViewItem::itemWithEffectInfo(const REKEffectInfo& effect) {
    RVSelectViewItem item;
    item.ID = static_cast<int>(effect.effectID);
    item.enabled = true;
    item.name = effect.displayName;
    item.icon = effect.icon;
    return item;
}

RVSelectViewItem::RVSelectViewItem(const QVariantMap& dictionary)
    : ID(dictionary.value("ID").toInt()), enabled(dictionary.value("Enabled").toBool()),
      index(dictionary.value("Index").toInt()), name(dictionary.value("Name").toString()),
      icon(dictionary.value("Icon").toString()), onIcon(QString(icon).replace(".png", "On.png")) {}
