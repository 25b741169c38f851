#include "sharekit/Reply.h"

#include "common/StringTools.h"
#include "platform/base/Text.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Readers.h"

namespace sharekit {

Record Record::at(const QString& path) const {
    return Record(net::valueAt(root_, path));
}

QString Record::string(const QString& path) const {
    const QVariant value = at(path).root_;
    return value.typeId() == QMetaType::Bool ? QString() : value.toString();
}

bool Record::hasInteger(const QString& path) const {
    bool isInteger = false;
    string(path).toLongLong(&isInteger);
    return isInteger;
}

qint64 Record::integer(const QString& path) const {
    return base::leadingInteger(string(path));
}

Reply::Reply(const net::HttpResponse& response) : Record(net::readJson(response.text())), text_(response.text()) {
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        headers_.insert(name, value);
}

Record Reply::xml() const {
    return Record(net::readXml(text_));
}

Record Reply::query(const QStringList& names) const {
    QVariantMap values;
    for (const QString& name : names) {
        if (const auto value = common::getStringFromUrl(text_, name))
            values.insert(name, *value);
    }
    return Record(values);
}

}  // namespace sharekit
