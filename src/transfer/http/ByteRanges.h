#pragma once

#include <QString>

#include <vector>

namespace transfer {

struct ByteRange {
    quint64 location = 0;
    quint64 length = 0;

    quint64 end() const { return location + length; }
    bool operator==(const ByteRange&) const = default;
};

/// What a Range field asks of a body, in the order of the field. The ranges lie inside the body, and none is empty or
/// overlaps another. A field that is unusable in any part gives none.
std::vector<ByteRange> parseRangeRequest(const QString& field, quint64 contentLength);

}  // namespace transfer
