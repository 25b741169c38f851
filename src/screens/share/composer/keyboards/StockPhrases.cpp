#include "screens/share/composer/keyboards/StockPhrases.h"

#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/base/UserDefaults.h"

namespace share {
namespace {

const QString kEditedKey = QStringLiteral("RVUsefulExpressionsEdited");
const QString kPhrasesKey = QStringLiteral("RVUsefulExpressions");

}  // namespace

QStringList stockPhrases() {
    const base::UserDefaults& defaults = base::UserDefaults::standard();
    if (defaults.value(kEditedKey).toBool())
        return defaults.value(kPhrasesKey).toStringList();
    return base::readPlist(base::bundlePath("RVUsefulExpressions.plist")).toStringList();
}

void saveStockPhrases(const QStringList& phrases) {
    base::UserDefaults::standard().setValue(kEditedKey, true);
    base::UserDefaults::standard().setValue(kPhrasesKey, QVariantList(phrases.begin(), phrases.end()));
}

}  // namespace share
