#pragma once

#include "effects/AmEffect.h"

/// Lays the instance's colour over the picture by the colour's alpha.
int DoMergeColor(AME_IMAGE& image, AME_INST& inst);
int DoMultiply(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst);
