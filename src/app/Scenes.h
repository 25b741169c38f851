#pragma once

#include "frame/SceneSwitcher.h"

namespace app {

/// How the screen of each scene is made.
frame::SceneSwitcher::Factories scenes();

}  // namespace app
