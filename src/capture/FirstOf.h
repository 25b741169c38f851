#pragma once

#include <memory>
#include <vector>

namespace capture {

/// The first import, layer or output of a list that is a T; null when there is none.
template <typename T, typename Base>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<Base>>& items) {
    for (const auto& item : items) {
        if (auto found = std::dynamic_pointer_cast<T>(item))
            return found;
    }
    return nullptr;
}

}  // namespace capture
