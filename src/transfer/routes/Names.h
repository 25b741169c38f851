#pragma once

#include <QStringList>

/// How file names come out of a request, and which of them may be used.
namespace transfer {

/// Whether a file name or a pack id can neither lead out of its folder nor break a header line.
bool isAcceptableName(const QString& name);

/// Decodes the percent escapes once, as UTF-8.
QString decoded(const QString& text);

/// The decoded value of the first parameter of that name, in any case; empty when there is none.
QString queryValue(const QString& query, const QString& key);

/// The last path components of a list like "a.jpg|b.jpg", less those that are not acceptable.
QStringList convertToFileName(const QString& list);

/// The routes tell videos from photos by the extension "mov" alone.
bool isVideoName(const QString& name);

}  // namespace transfer
