#pragma once

#include <QByteArray>
#include <QString>

namespace test {

/// Writes `bytes` over the file, padded with zeros to its size, and gives it back its time of last writing: a change
/// that neither of them shows. False when `bytes` are longer than the file, or it cannot be written.
bool changeUnnoticed(const QString& path, QByteArray bytes);

}  // namespace test
