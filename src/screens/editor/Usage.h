#pragma once

#include "screens/editor/Edits.h"

#include <QString>

/// The editor's usage events.
namespace editor::usage {

void logEnhance(EnhanceMode mode);
/// Both take the effect's untranslated name.
void logEffect(int category, const QString& name);
void logBeauty(const QString& name);
void logGeneral(GeneralCategory category, int item);

}  // namespace editor::usage
