#pragma once

#include "platform/base/Object.h"

namespace base {

bool isMainThread();

/// Runs a function on the main thread, on a later turn of the loop and in the order of posting. Any thread.
void post(std::function<void()> function);
void post(Owner owner, std::function<void()> function);

/// Runs a function on the main thread and returns when it has run: inline, if this is the main thread.
void runOnMainAndWait(const std::function<void()>& function);

/// Runs a function on some other thread. What it captured is released on the main thread afterwards, so it may hold
/// the last reference to a view.
void runInBackground(std::function<void()> function);

/// Whether any background function or operation is running or about to.
bool isBackgroundBusy();

/// Waits for the background functions to end, and then lets their threads go, so that a copy of this process that
/// fork() makes starts threads of its own rather than waiting for ones it lacks. For tests.
void endBackgroundThreads();

/// Blocks until another thread makes a condition true. The main thread meanwhile serves runOnMainAndWait(), and
/// nothing else, so that the two cannot wait for each other.
void blockUntil(const std::function<bool()>& condition);

/// Handles pending events and posted functions until there are none. For tests and for the end of the process.
void turnMainLoop();

}  // namespace base
