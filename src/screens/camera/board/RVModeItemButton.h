#pragma once

#include "platform/ui/Button.h"

class RVModeInfo;

namespace camera {

struct NameFit {
    double fontSize = 14;
    int lines = 2;
};

/// How to set a mode's name so that it fits the room. With `keepsWordsWhole` it is shrunk before a word is broken,
/// which means nothing to languages that are written without spaces.
NameFit fitModeName(const QString& name, QSizeF room, bool keepsWordsWhole);

}  // namespace camera

/// A mode's icon over its name. Its tag is the mode's id, and it is selected while that mode is the current one.
class RVModeItemButton : public ui::Button {
public:
    static constexpr QSizeF kSize{81, 81};

    RVModeItemButton(QPointF origin, const RVModeInfo& mode);
};
