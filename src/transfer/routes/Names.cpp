#include "transfer/routes/Names.h"

#include <algorithm>

namespace transfer {

bool isAcceptableName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}

QString decoded(const QString& text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

QString queryValue(const QString& query, const QString& key) {
    for (const QString& piece : query.split('&')) {
        const QStringList parts = piece.split('=');
        if (parts.size() == 2 && decoded(parts.first()).compare(key, Qt::CaseInsensitive) == 0)
            return decoded(parts.last());
    }
    return {};
}

QStringList convertToFileName(const QString& list) {
    QStringList names;
    for (const QString& item : list.split('|')) {
        const QString name = item.section('/', -1, -1, QString::SectionSkipEmpty);
        if (isAcceptableName(name))
            names.append(name);
    }
    return names;
}

bool isVideoName(const QString& name) {
    return name.endsWith(".mov", Qt::CaseInsensitive);
}

}  // namespace transfer
