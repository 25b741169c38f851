#pragma once

/// The controls of the top bar, as the bits of the mask by which a shooting mode asks for them.
enum RVOpComponent : unsigned {
    kOpHome = 0x1,
    kOpFlash = 0x2,
    kOpTorch = 0x4,
    kOpFrontFlash = 0x8,
    kOpSwitchCamera = 0x10,
    kOpRandomEffect = 0x20,
    kOpMoreInfo = 0x40,
    kOpColorSplashLock = 0x80,
    kOpTiltShiftShape = 0x100,
    kOpColorSplashMode = 0x200,
    kOpEffectPicker = 0x400,
    kOpEffectName = 0x1000,  ///< The picker button without its icon.
};
