#pragma once

/// What the picker shows. The camera only ever opens it for effects.
enum class RVSelectTarget { None = -1, Effects = 1, Booth = 2, TiltShiftShapes = 3 };
