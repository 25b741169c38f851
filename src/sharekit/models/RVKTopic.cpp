#include "sharekit/models/RVKTopic.h"

#include "platform/base/Pinyin.h"

using sharekit::ModelNetwork;

namespace {

QString nameIn(const QVariantMap& record, ModelNetwork network) {
    switch (network) {
    case ModelNetwork::Sina:
    case ModelNetwork::Tencent: return record["name"].toString();
    case ModelNetwork::Twitter: return record["name"].toString().mid(1);  // after the hash mark
    case ModelNetwork::Kaixin: return record["title"].toString();
    case ModelNetwork::Other: break;
    }
    return {};
}

}  // namespace

RVKTopic::RVKTopic(ModelNetwork network, const QVariantMap& record) : type(network), name(nameIn(record, network)) {}

QVariantMap RVKTopic::dictionaryValue() const {
    QVariantMap values{{"type", int(type)}};
    if (!name.isEmpty())
        values.insert("name", name);
    return values;
}

RVKTopic RVKTopic::fromDictionary(const QVariantMap& values) {
    RVKTopic topic;
    topic.type = ModelNetwork(values["type"].toInt());
    topic.name = values["name"].toString();
    return topic;
}

base::Archive RVKTopic::archive() const {
    base::Archive archive("RVKTopic");
    archive.set("RVKName", name);
    archive.set("RVKTopicValue", topicValue());
    archive.set("RVKNamePinyin", namePinyin());
    archive.set("RVKType", int(type));
    archive.set("RVKDictionaryValue", dictionaryValue());
    archive.set("RVKIsChecked", isChecked);
    return archive;
}

RVKTopic RVKTopic::fromArchive(const base::Archive& archive) {
    RVKTopic topic;
    topic.name = archive.string("RVKName");
    topic.namePinyin_ = archive.string("RVKNamePinyin");
    topic.type = ModelNetwork(archive.integer("RVKType"));
    topic.isChecked = archive.boolean("RVKIsChecked");
    return topic;
}

QString RVKTopic::topicValue() const {
    return name.isEmpty() ? QString() : '#' + name + (type == ModelNetwork::Twitter ? ' ' : '#');
}

const QString& RVKTopic::namePinyin() const {
    if (namePinyin_.isEmpty())
        namePinyin_ = base::pinyin(name);
    return namePinyin_;
}
