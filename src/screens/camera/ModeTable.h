#pragma once

#include <QString>

#include <memory>

class RVCaptureModeControl;

namespace camera {

/// Makes the mode that an entry of the mode list names. An unknown name is logged, and gives the plain camera.
std::shared_ptr<RVCaptureModeControl> makeMode(const QString& controlClassName);

}  // namespace camera
