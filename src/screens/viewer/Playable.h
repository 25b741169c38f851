#pragma once

#include "platform/base/Signal.h"

namespace viewer {

/// The content of a page that can be played.
class Playable {
public:
    virtual ~Playable() = default;

    virtual bool playing() const = 0;
    virtual void playORpause() = 0;
    /// A video pauses; a sound goes back to its start.
    virtual void stop() = 0;

    base::Signal<> playStatusChanged;
};

}  // namespace viewer
