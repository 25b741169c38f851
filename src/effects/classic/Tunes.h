#pragma once

#include "effects/AmEffect.h"

/// An S-shaped contrast curve whose steepness follows the instance's scalar.
void DoImageContrast(AME_IMAGE& image, const AME_INST& inst);

namespace effects {

/// The scalar of a photo editor's slider as a factor in 1/256: 50 changes nothing.
int tuneFactor(const AME_INST& inst);

}  // namespace effects
