#pragma once

#include "effects/core/Instance.h"

int DoFilterEffect(AME_IMAGE& image, AME_INST& inst, tag_ACOLOR* outColor);
int DoWarpEffect(AME_IMAGE& image, AME_INST& inst);
int DoMergeEffect(AME_IMAGE& image, const AME_IMAGE* merge, AME_INST& inst);

namespace effects {

/// Whether running the id does anything; the three ranges have gaps.
bool hasFunction(int id);

}  // namespace effects
