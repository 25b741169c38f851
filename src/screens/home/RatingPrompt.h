#pragma once

#include <functional>

namespace home {

/// Whether the application has been used often enough to ask for a rating, and there is a store to rate it in.
bool isRatingDue();

/// Asks, and acts on the answer.
void askForRating(std::function<void()> answered);

}  // namespace home
