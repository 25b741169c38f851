// Takes its input as a property-list file, XML or binary, such as a crash or another program may leave behind, and
// checks that whatever reads from it can be written in either form and reads back the same.

#include "Fuzzing.h"
#include "platform/base/PropertyList.h"

#include <QDateTime>

#include <cmath>
#include <cstdio>

using base::PlistFormat;

namespace {

constexpr qint64 kStartOf2001 = 978'307'200'000;

qint64 wholeSeconds(qint64 milliseconds) {
    return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

/// "Nothing" in a list is left out when writing.
QVariantList withoutNothing(QVariantList list) {
    list.removeIf([](const QVariant& item) { return !item.isValid(); });
    return list;
}

bool same(const QVariant& read, const QVariant& reread, PlistFormat format) {
    if (read.typeId() != reread.typeId())
        return false;
    switch (read.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap first = read.toMap();
        const QVariantMap second = reread.toMap();
        return first.keys() == second.keys() && std::ranges::all_of(first.keys(), [&](const QString& key) {
                   return same(first.value(key), second.value(key), format);
               });
    }
    case QMetaType::QVariantList: {
        const QVariantList first = withoutNothing(read.toList());
        const QVariantList second = reread.toList();
        return first.size() == second.size() &&
               std::ranges::equal(first, second, [&](const auto& a, const auto& b) { return same(a, b, format); });
    }
    case QMetaType::Double: {
        const double first = read.toDouble();
        const double second = reread.toDouble();
        return first == second || (std::isnan(first) && std::isnan(second));
    }
    case QMetaType::QDateTime: {
        // The XML form keeps whole seconds, and so does a date before 2001.
        const qint64 first = read.toDateTime().toMSecsSinceEpoch();
        const qint64 second = reread.toDateTime().toMSecsSinceEpoch();
        if (format == PlistFormat::Xml || first < kStartOf2001)
            return wholeSeconds(first) == wholeSeconds(second);
        return first == second;
    }
    default: return read == reread;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QVariant value = base::parsePlist(fuzz::bytesOf(data, size));
    if (!value.isValid())
        return 0;
    for (const PlistFormat format : {PlistFormat::Xml, PlistFormat::Binary}) {
        const auto written = base::serializePlist(value, format);
        fuzz::require(written.has_value());
        if (const QVariant reread = base::parsePlist(*written); !same(value, reread, format)) {
            std::fprintf(stderr, "read:    %s\nwritten: %s\nreread:  %s\n", qPrintable(fuzz::describe(value)),
                         written->constData(), qPrintable(fuzz::describe(reread)));
            std::abort();
        }
    }
    return 0;
}
