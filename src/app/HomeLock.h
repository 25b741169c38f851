#pragma once

#include <QFile>

#include <memory>

namespace app {

/// Prepares the home folder and keeps other copies of the program out of it for as long as the result is held.
/// Null, after telling the user why, when the folder can't be written or another copy is using it.
std::unique_ptr<QFile> claimHome();

}  // namespace app
