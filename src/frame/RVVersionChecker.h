#pragma once

namespace RVVersionChecker {

/// Asks the store for a newer version, at most once a day, and offers it in an alert. Returns at once, and says
/// nothing when the store is not set up or does not answer.
void checkVersionDaily();

}  // namespace RVVersionChecker
