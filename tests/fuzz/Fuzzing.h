#pragma once

// What the fuzz targets share.

#include <QByteArray>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

/// Ends the run as a crash would, so that the fuzzer keeps the input that broke a promise.
inline void require(bool holds) {
    if (!holds)
        std::abort();
}

/// The same, saying first what broke.
void require(bool holds, const char* what);

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// As QDebug writes it, on one line.
QString describe(const QVariant& value);

/// Once, before the first input: gives the process an empty home and configuration folder of its own, removed at
/// exit; silences the warnings that damaged input is expected to give; and makes qCritical(), which marks a fault of
/// the program itself, a crash.
void prepareProcess();

}  // namespace fuzz
