#pragma once

#include <QRandomGenerator>

#include <optional>

namespace collage {

/// The position `steps` further round a list. In an empty list it stays.
inline int stepped(int index, int steps, qsizetype count) {
    return count > 0 ? int(((index + steps) % count + count) % count) : index;
}

/// Empty for an empty list.
inline std::optional<int> randomIndex(qsizetype count) {
    return count > 0 ? std::optional(QRandomGenerator::global()->bounded(int(count))) : std::nullopt;
}

}  // namespace collage
