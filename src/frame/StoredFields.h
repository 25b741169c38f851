#pragma once

#include "platform/base/Text.h"

#include <functional>
#include <vector>

namespace frame {

namespace detail {

/// Empty when the stored value is missing or of another kind.
template <typename T>
std::optional<T> storedAs(const QVariant& stored) {
    if constexpr (std::is_same_v<T, QPointF>) {
        if (stored.typeId() == QMetaType::QString && stored.toString().startsWith('{'))
            return base::pointFromText(stored.toString());
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        bool isNumber = false;
        const double number = stored.toDouble(&isNumber);
        if constexpr (std::is_floating_point_v<T>) {
            if (isNumber && std::isfinite(number))
                return number;
        } else if (isNumber) {
            return static_cast<T>(stored.toLongLong());
        }
    } else if (stored.metaType() == QMetaType::fromType<T>()) {
        return stored.value<T>();
    }
    return std::nullopt;
}

template <typename T>
QVariant storable(const T& value) {
    if constexpr (std::is_same_v<T, QPointF>)
        return base::toText(value);
    else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
        return static_cast<qlonglong>(value);
    else
        return value;
}

}  // namespace detail

/// One member of a record and the key under which it is stored, so that a single table serves reading and writing.
template <typename Record>
struct StoredField {
    template <typename T>
    StoredField(QString key, T Record::*member, std::type_identity_t<std::function<bool(const T&)>> isValid = {})
        : key(std::move(key)), write([member](const Record& record) { return detail::storable(record.*member); }),
          read([member, isValid](Record& record, const QVariant& stored) {
              const std::optional<T> value = detail::storedAs<T>(stored);
              record.*member = value && (!isValid || isValid(*value)) ? *value : Record().*member;
          }) {}

    QString key;
    std::function<QVariant(const Record&)> write;
    /// Falls back on the member's default.
    std::function<void(Record&, const QVariant&)> read;
};

template <typename Record>
using StoredFields = std::vector<StoredField<Record>>;

/// A test of validity for a StoredField.
template <typename T>
auto between(T lowest, T highest) {
    return [=](const T& value) { return value >= lowest && value <= highest; };
}

}  // namespace frame
