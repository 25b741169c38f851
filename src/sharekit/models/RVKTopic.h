#pragma once

#include "platform/base/Archive.h"
#include "sharekit/models/ModelNetwork.h"

/// A hashtag.
class RVKTopic {
public:
    RVKTopic() = default;
    /// From a record of a network's list of trends.
    RVKTopic(sharekit::ModelNetwork network, const QVariantMap& record);

    /// The form in an account's list of recent topics.
    QVariantMap dictionaryValue() const;
    static RVKTopic fromDictionary(const QVariantMap& values);

    base::Archive archive() const;
    static RVKTopic fromArchive(const base::Archive& archive);

    /// The text for a message, with the hash marks of its network. Empty without a name.
    QString topicValue() const;
    /// Worked out once and then kept.
    const QString& namePinyin() const;

    sharekit::ModelNetwork type = sharekit::ModelNetwork::Other;
    QString name;  ///< Without hash marks.
    bool isChecked = false;

private:
    mutable QString namePinyin_;
};
