#pragma once

#include <QString>

#include <optional>

namespace test {

/// Makes the back camera and the microphone a movie that flashes and beeps together, once a second.
void useClapper();

/// By how many seconds the sound of a recording of it lags behind the picture, at its last flash. Empty when the
/// recording lacks flashes or beeps.
std::optional<double> clapperLag(const QString& recording);

}  // namespace test
