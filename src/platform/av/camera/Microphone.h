#pragma once

#include "platform/av/Buffers.h"

#include <memory>

namespace av::camera {

/// The sound that goes with the cameras' pictures.
class Microphone {
public:
    virtual ~Microphone() = default;

    /// What the device file names (a file's sound, looped, or a sound device), else the system's input. Whatever
    /// cannot be heard is silence, so there always is a microphone.
    /// A file's sound is joined as if it had been playing since `cameraOpened`, in step with a camera that shows it.
    static std::unique_ptr<Microphone> open(Seconds now, Seconds cameraOpened);

    /// What was heard since the last call; perhaps nothing.
    virtual AudioBuffer read(Seconds now) = 0;
};

}  // namespace av::camera
