#include "platform/base/PropertyList.h"

#include "platform/base/Log.h"

#include <QDateTime>
#include <QUrl>

#include <plist/plist.h>

#include <climits>
#include <vector>

namespace base {
namespace {

using Node = std::unique_ptr<void, decltype([](plist_t node) { plist_free(node); })>;
template <typename T>
using Allocated = std::unique_ptr<T, decltype([](void* block) { std::free(block); })>;

/// Dates count from the start of 2001.
constexpr qint64 kEpochMilliseconds = 978'307'200'000;
constexpr int kDeepestNesting = 128;

template <typename T>
T valueOf(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

QVariant toVariant(plist_t node, int depth);

QVariant toMap(plist_t node, int depth) {
    QVariantMap map;
    const Allocated<void> iterator(valueOf(node, plist_dict_new_iter));
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator.get(), &key, &item);
        const Allocated<char> ownedKey(key);
        if (!item)
            return map;
        if (QVariant value = toVariant(item, depth + 1); value.isValid())
            map.insert(QString::fromUtf8(key), value);
    }
}

QVariant toList(plist_t node, int depth) {
    QVariantList list;
    for (uint32_t i = 0, count = plist_array_get_size(node); i < count; ++i)
        list.append(toVariant(plist_array_get_item(node, i), depth + 1));
    return list;
}

QVariant toVariant(plist_t node, int depth) {
    if (!node || depth > kDeepestNesting)
        return {};
    uint64_t length = 0;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
    case PLIST_UINT: return static_cast<qlonglong>(valueOf(node, plist_get_uint_val));
    case PLIST_REAL: return valueOf(node, plist_get_real_val);
    case PLIST_STRING: return QString::fromUtf8(plist_get_string_ptr(node, &length));
    case PLIST_DATA: {
        const char* bytes = plist_get_data_ptr(node, &length);
        return QByteArray(bytes, static_cast<qsizetype>(length));
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // libplist garbles the fraction of a date that its seconds cannot hold.
        if (microseconds < 0 || microseconds >= 1'000'000)
            microseconds = 0;
        return QDateTime::fromMSecsSinceEpoch(kEpochMilliseconds + seconds * 1000LL + (microseconds + 500LL) / 1000);
    }
    case PLIST_ARRAY: return toList(node, depth);
    case PLIST_DICT: return toMap(node, depth);
    default: return {};
    }
}

bool isNothing(const QVariant& value) {
    return !value.isValid() || value.typeId() == QMetaType::Nullptr ||
           (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid());
}

Node toNode(const QVariant& value);

Node textNode(const QString& text) {
    return Node(plist_new_string(text.toUtf8().constData()));
}

// libplist reads the fraction of a second before 2001 as if it lay after the second, so a date before then keeps
// whole seconds. They are rounded down: rounded towards 2001, the last moments of a year would move into the next.
Node dateNode(const QDateTime& date) {
    const qint64 milliseconds = date.toMSecsSinceEpoch() - kEpochMilliseconds;
    const qint64 seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
    const auto clamped = static_cast<int32_t>(std::clamp<qint64>(seconds, INT_MIN, INT_MAX));
    const bool hasFraction = clamped == seconds && seconds >= 0;
    return Node(plist_new_date(clamped, hasFraction ? static_cast<int32_t>(milliseconds % 1000 * 1000) : 0));
}

Node arrayNode(const QVariantList& list) {
    Node array(plist_new_array());
    for (const QVariant& item : list) {
        if (Node child = toNode(item))
            plist_array_append_item(array.get(), child.release());
        else if (!isNothing(item))
            return nullptr;
    }
    return array;
}

Node dictionaryNode(const QVariantMap& map) {
    Node dictionary(plist_new_dict());
    for (const auto& [key, item] : map.asKeyValueRange()) {
        if (Node child = toNode(item))
            plist_dict_set_item(dictionary.get(), key.toUtf8().constData(), child.release());
        else if (!isNothing(item))
            return nullptr;
    }
    return dictionary;
}

Node toNode(const QVariant& value) {
    if (isNothing(value))
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool: return Node(plist_new_bool(value.toBool()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return Node(plist_new_uint(static_cast<uint64_t>(value.toLongLong())));
    case QMetaType::Float:
    case QMetaType::Double: return Node(plist_new_real(value.toDouble()));
    case QMetaType::QString:
    case QMetaType::QUrl: return textNode(value.toString());
    case QMetaType::QPoint:
    case QMetaType::QPointF: return textNode(toText(value.toPointF()));
    case QMetaType::QSize:
    case QMetaType::QSizeF: return textNode(toText(value.toSizeF()));
    case QMetaType::QRect:
    case QMetaType::QRectF: return textNode(toText(value.toRectF()));
    case QMetaType::QByteArray:
        return Node(plist_new_data(value.toByteArray().constData(), value.toByteArray().size()));
    case QMetaType::QDateTime: return dateNode(value.toDateTime());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return arrayNode(value.toList());
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap: return dictionaryNode(value.toMap());
    default: return nullptr;
    }
}

/// Follows the binary form from its root as libplist does, far enough to find a dictionary key whose UTF-16 text
/// holds U+0000: libplist reads it, then fails its own assertion and ends the process. A file that this cannot follow
/// is one that libplist refuses too. Objects that overlap, which no writer makes, may make the same bytes count many
/// times, so the work is bounded by the file's size, and a file past the bound counts as damaged.
class BinaryKeyCheck {
public:
    explicit BinaryKeyCheck(QByteArrayView data) : data_(data), budget_(4 * quint64(data.size())) {}

    bool passes() {
        constexpr qsizetype kTrailer = 32;
        if (data_.size() < qsizetype(sizeof kMagic) + kTrailer || !data_.startsWith(kMagic))
            return true;
        const auto trailerAt = quint64(data_.size() - kTrailer);
        offsetWidth_ = number(trailerAt + 6, 1).value_or(0);
        referenceWidth_ = number(trailerAt + 7, 1).value_or(0);
        count_ = number(trailerAt + 8, 8).value_or(0);
        const quint64 root = number(trailerAt + 16, 8).value_or(0);
        table_ = number(trailerAt + 24, 8).value_or(0);
        if (offsetWidth_ < 1 || offsetWidth_ > 8 || referenceWidth_ < 1 || referenceWidth_ > 8 || table_ > trailerAt ||
            count_ > (trailerAt - table_) / offsetWidth_ || root >= count_)
            return false;

        visited_.assign(count_, false);
        checkedKeys_.assign(count_, false);
        std::vector<quint64> pending{root};
        while (!pending.empty()) {
            const quint64 reference = pending.back();
            pending.pop_back();
            if (!firstVisit(visited_, reference))
                continue;
            const auto at = offsetOf(reference);
            const auto marker = at ? number(*at, 1) : std::nullopt;
            if (!marker)
                return false;
            const quint64 type = *marker >> 4;
            if (type != kArray && type != kSet && type != kDictionary)
                continue;
            const auto contents = contentsOf(*at);
            if (!contents)
                return false;
            const auto [length, start] = *contents;
            const quint64 references = type == kDictionary ? 2 * length : length;
            if (!spend(references) || start > table_ || references > (table_ - start) / referenceWidth_)
                return false;
            for (quint64 i = 0; i < references; ++i) {
                const quint64 item = *number(start + i * referenceWidth_, referenceWidth_);
                if (item >= count_)
                    return false;
                if (type == kDictionary && i < length) {
                    if (!keyPasses(item))
                        return false;
                } else {
                    pending.push_back(item);
                }
            }
        }
        return true;
    }

private:
    static constexpr char kMagic[] = "bplist00";
    static constexpr quint64 kUtf16Text = 0x6, kArray = 0xA, kSet = 0xC, kDictionary = 0xD;

    bool keyPasses(quint64 reference) {
        if (!firstVisit(checkedKeys_, reference))
            return true;
        const auto at = offsetOf(reference);
        const auto marker = at ? number(*at, 1) : std::nullopt;
        if (!marker)
            return false;
        if (*marker >> 4 != kUtf16Text)
            return true;
        const auto contents = contentsOf(*at);
        if (!contents || !spend(contents->first) || contents->second > table_ ||
            contents->first > (table_ - contents->second) / 2)
            return false;
        for (quint64 i = 0; i < contents->first; ++i) {
            if (*number(contents->second + 2 * i, 2) == 0)
                return false;
        }
        return true;
    }

    /// The big-endian number of `width` bytes at `at`.
    std::optional<quint64> number(quint64 at, quint64 width) const {
        if (at > quint64(data_.size()) || width > quint64(data_.size()) - at)
            return std::nullopt;
        quint64 value = 0;
        for (quint64 i = 0; i < width; ++i)
            value = value << 8 | quint8(data_[qsizetype(at + i)]);
        return value;
    }

    std::optional<quint64> offsetOf(quint64 reference) const {
        const auto at = number(table_ + reference * offsetWidth_, offsetWidth_);
        return at && *at < table_ ? at : std::nullopt;
    }

    /// The count that an object's marker gives, in it or in the number after it, and where its contents start.
    std::optional<std::pair<quint64, quint64>> contentsOf(quint64 at) const {
        constexpr quint64 kCountFollows = 0xF, kNumber = 0x1, kWidestNumber = 3;
        const quint64 marker = *number(at, 1);
        if ((marker & 0xF) != kCountFollows)
            return std::pair(marker & 0xF, at + 1);
        const auto numberMarker = number(at + 1, 1);
        if (!numberMarker || *numberMarker >> 4 != kNumber || (*numberMarker & 0xF) > kWidestNumber)
            return std::nullopt;
        const quint64 width = 1ULL << (*numberMarker & 0xF);
        const auto count = number(at + 2, width);
        return count ? std::optional(std::pair(*count, at + 2 + width)) : std::nullopt;
    }

    static bool firstVisit(std::vector<bool>& visits, quint64 reference) {
        if (visits[reference])
            return false;
        visits[reference] = true;
        return true;
    }

    bool spend(quint64 work) {
        if (work > budget_)
            return false;
        budget_ -= work;
        return true;
    }

    QByteArrayView data_;
    quint64 budget_;
    quint64 offsetWidth_ = 0;
    quint64 referenceWidth_ = 0;
    quint64 count_ = 0;
    quint64 table_ = 0;
    std::vector<bool> visited_;
    std::vector<bool> checkedKeys_;
};

}  // namespace

QVariant parsePlist(const QByteArray& data) {
    if (data.isEmpty() || data.size() > INT_MAX)
        return {};
    // The XML parser takes a file that ends early for a shorter list.
    if (!data.startsWith("bplist") && !data.contains("</plist>"))
        return {};
    if (!BinaryKeyCheck(data).passes())
        return {};
    plist_t root = nullptr;
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
    return toVariant(Node(root).get(), 0);
}

std::optional<QByteArray> serializePlist(const QVariant& value, PlistFormat format) {
    const Node root = toNode(value);
    if (!root)
        return std::nullopt;
    char* bytes = nullptr;
    uint32_t length = 0;
    (format == PlistFormat::Xml ? plist_to_xml : plist_to_bin)(root.get(), &bytes, &length);
    const Allocated<char> owned(bytes);
    return bytes ? std::optional(QByteArray(bytes, length)) : std::nullopt;
}

QVariant readPlist(const QString& path) {
    const auto data = readFile(path);
    QVariant value = data ? parsePlist(*data) : QVariant();
    if (data && !value.isValid())
        logWarning("%@ is damaged and is ignored", path);
    return value;
}

bool writePlist(const QString& path, const QVariant& value, PlistFormat format, FileAccess access) {
    const auto data = serializePlist(value, format);
    if (!data)
        logWarning("Cannot write %@: it holds a value that is not a property list", path);
    return data && writeFile(path, *data, access);
}

}  // namespace base
