#include "transfer/http/ByteRanges.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace transfer {
namespace {

std::optional<quint64> numberOf(QStringView digits) {
    bool fits = false;
    const quint64 number = digits.toULongLong(&fits);
    return fits ? std::optional(number) : std::nullopt;
}

std::optional<ByteRange> rangeOf(const QString& piece, quint64 contentLength) {
    static const QRegularExpression form(R"(\A([0-9]*)(-?)([0-9]*)\z)");
    const auto match = form.match(piece.trimmed());
    const auto first = numberOf(match.capturedView(1));
    auto last = numberOf(match.capturedView(3));

    if (match.capturedLength(1) == 0) {
        if (!last || *last == 0 || *last > contentLength)
            return std::nullopt;
        return ByteRange{contentLength - *last, *last};
    }
    if (!first || *first >= contentLength)
        return std::nullopt;
    if (match.capturedLength(3) == 0)
        last = match.capturedLength(2) == 0 ? *first : contentLength - 1;
    if (!last || *last < *first)
        return std::nullopt;
    return ByteRange{*first, std::min(*last, contentLength - 1) - *first + 1};
}

bool anyOverlap(std::vector<ByteRange> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](ByteRange a, ByteRange b) { return a.location < b.location; });
    const auto overlap = [](ByteRange earlier, ByteRange later) { return earlier.end() > later.location; };
    return std::adjacent_find(ranges.begin(), ranges.end(), overlap) != ranges.end();
}

}  // namespace

std::vector<ByteRange> parseRangeRequest(const QString& field, quint64 contentLength) {
    if (field.section('=', 0, 0).trimmed().compare(u"bytes", Qt::CaseInsensitive) != 0)
        return {};
    std::vector<ByteRange> ranges;
    for (const QString& piece : field.section('=', 1).split(',')) {
        const auto range = rangeOf(piece, contentLength);
        if (!range)
            return {};
        ranges.push_back(*range);
    }
    return anyOverlap(ranges) ? std::vector<ByteRange>() : ranges;
}

}  // namespace transfer
