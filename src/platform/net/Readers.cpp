#include "platform/net/Readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace net {
namespace {

constexpr int kDeepestElement = 128;

QVariant withoutNulls(const QJsonValue& value) {
    if (value.isObject()) {
        QVariantMap members;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (!member.value().isNull())
                members.insert(member.key(), withoutNulls(member.value()));
        }
        return members;
    }
    if (value.isArray()) {
        QVariantList elements;
        for (const QJsonValue element : value.toArray()) {
            if (!element.isNull())
                elements.append(withoutNulls(element));
        }
        return elements;
    }
    return value.toVariant();
}

void addChild(QVariantMap& parent, const QString& name, const QVariantMap& child) {
    QVariant& entry = parent[name];
    if (!entry.isValid()) {
        entry = child;
        return;
    }
    QVariantList siblings = entry.typeId() == QMetaType::QVariantList ? entry.toList() : QVariantList{entry};
    entry.clear();  // so that appending does not copy the list
    siblings.append(child);
    entry = siblings;
}

QVariantMap readContent(QXmlStreamReader& reader, int depth) {
    if (depth > kDeepestElement)
        reader.raiseError();
    QVariantMap element;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.insert(attribute.qualifiedName().toString(), attribute.value().toString());

    QString text;
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement()) {
            const QString name = reader.qualifiedName().toString();
            addChild(element, name, readContent(reader, depth + 1));
        } else if (reader.isCharacters()) {
            text += reader.text();
        }
    }
    if (!text.trimmed().isEmpty())
        element.insert("text", text);
    return element;
}

}  // namespace

QVariant readJson(const QString& text) {
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull())
        return {};
    return withoutNulls(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

QVariant readXml(const QString& text) {
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    const QVariantMap document = readContent(reader, 0);
    return reader.hasError() ? QVariant() : document;
}

QVariant valueAt(const QVariant& root, const QString& path) {
    QVariant value = root;
    for (const QString& step : path.split('.')) {
        bool isPosition = false;
        const int position = step.toInt(&isPosition);
        const bool inList = isPosition && value.typeId() == QMetaType::QVariantList;
        value = inList ? value.toList().value(position) : value.toMap().value(step);
    }
    return value;
}

}  // namespace net
