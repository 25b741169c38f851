#pragma once

#include "platform/ui/View.h"

namespace share {

/// Lays a view out over the whole of the key window, which then holds it and keeps it upright and at its own size.
void coverWindow(const std::shared_ptr<ui::View>& view);

}  // namespace share
