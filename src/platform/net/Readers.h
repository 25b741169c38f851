#pragma once

#include <QString>
#include <QVariant>

namespace net {

/// A JSON object or array as maps and lists; invalid when the text is neither. Nulls are left out, so that a null
/// reads as absent and the result can always be stored in a property list.
QVariant readJson(const QString& text);

/// An XML document as nested maps, the root element under its name. An element's attributes and children stand under
/// their names, prefix included, and its text under "text"; children of one name become a list. Invalid when the text
/// is not well-formed.
QVariant readXml(const QString& text);

/// Follows keys and list positions joined by dots, as in "errors.0.code". Invalid when the path leads nowhere.
QVariant valueAt(const QVariant& root, const QString& path);

}  // namespace net
