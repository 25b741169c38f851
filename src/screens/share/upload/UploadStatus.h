#pragma once

#include "sharekit/RVKShareTask.h"

/// How an upload is put into words. The texts are in the user's language.
namespace share {

QString failureText(int errorCode);
/// The short link if there is one; empty without any.
QString linkOf(const RVKShareTask& task);
/// The link of a finished upload, or else what can be said in its place.
QString linkLineOf(const RVKShareTask& task);

/// The fraction that each task, by its tag, had last reached. It outlives the rows and the program.
namespace progress {
double stored(int tag);
void store(int tag, double fraction);
void forgetAll();
}  // namespace progress

}  // namespace share
