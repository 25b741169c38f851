#pragma once

#include "platform/ui/Button.h"

class RVKShareTask;

/// What the two upload panels have in common, apart from their rows.
namespace share {

/// What a row's button does: it cancels a task that waits or runs, retries one that has stopped, and for a finished
/// one offers to copy, send or open its link. The queue moves on afterwards.
void actOnTask(RVKShareTask& task);

/// Reads "Exit" while uploads are outstanding, and "Done" when they are over.
class ExitButton : public ui::Button {
public:
    ExitButton();

    bool isDone() const { return done_; }
    /// Fits the width to the title, keeping the right edge.
    void setDone(bool done);

private:
    bool done_ = false;
};

}  // namespace share
