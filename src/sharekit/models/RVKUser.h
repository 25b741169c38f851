#pragma once

#include "platform/base/Archive.h"
#include "platform/image/Image.h"
#include "sharekit/models/ModelNetwork.h"

/// A friend who can be mentioned. An empty text is one that is not known.
class RVKUser {
public:
    enum class Gender { Unknown = 0, Male = 1, Female = 2 };

    RVKUser() = default;
    /// From a record of a network's list of friends.
    RVKUser(sharekit::ModelNetwork network, const QVariantMap& record);

    /// The form in an account's list of recent friends. It has no remark.
    QVariantMap dictionaryValue() const;
    static RVKUser fromDictionary(const QVariantMap& values);

    base::Archive archive() const;
    static RVKUser fromArchive(const base::Archive& archive);

    /// Of the screen name, or else of the name. Both are worked out once and then kept.
    const QString& namePinyin() const;
    const QString& remarkNamePinyin() const;

    sharekit::ModelNetwork type = sharekit::ModelNetwork::Other;
    QString userId;
    QString name;  ///< What follows the "@".
    QString screenName;
    QString remarkName;
    QString accountName;
    QString snsNmae;
    QString profileImageURL;
    Gender gender = Gender::Unknown;
    image::Image avatarImage;
    bool isChecked = false;

private:
    mutable QString namePinyin_;
    mutable QString remarkNamePinyin_;
};

/// Negative, zero or positive as the first friend sorts before, with or after the second.
int userNamePinyinCompare(const RVKUser& first, const RVKUser& second);
