#pragma once

#include <QStringList>

namespace share {

/// The bundle's phrases until the user has saved a list, even an empty one.
QStringList stockPhrases();
void saveStockPhrases(const QStringList& phrases);

}  // namespace share
