#include "sharekit/models/RVKUser.h"

#include "platform/base/Pinyin.h"

using sharekit::ModelNetwork;

namespace {

/// The keys of one network's records.
struct RecordFormat {
    ModelNetwork network;
    const char* screenName;
    const char* name;
    const char* userId;
    const char* avatar;
    const char* gender = "";
    const char* male = nullptr;
    const char* female = nullptr;
};

constexpr RecordFormat kFormats[] = {
    {ModelNetwork::Sina, "screen_name", "name", "idstr", "profile_image_url", "gender", "m", "f"},
    {ModelNetwork::Tencent, "nick", "name", "openid", "head", "sex", "1", "2"},
    {ModelNetwork::Twitter, "name", "screen_name", "id_str", "profile_image_url"},
    {ModelNetwork::Kaixin, "name", "name", "uid", "logo50", "gender", "0", "1"},
};

struct TextField {
    QString RVKUser::*member;
    const char* archiveKey;
    const char* plainKey;
};

constexpr TextField kTextFields[] = {
    {&RVKUser::snsNmae, "RVKUserSnsNmae", "snsNmae"},
    {&RVKUser::userId, "RVKUserUserId", "userId"},
    {&RVKUser::name, "RVKUserName", "name"},
    {&RVKUser::screenName, "RVKUserScreenName", "screenName"},
    {&RVKUser::accountName, "RVKUserAccountName", "accountName"},
    {&RVKUser::profileImageURL, "RVKUserProfileImageURL", "profileImageURL"},
};

RVKUser::Gender genderIn(const QVariantMap& record, const RecordFormat& format) {
    if (!format.male)
        return RVKUser::Gender::Unknown;
    const QString value = record.value(format.gender, 0).toString();
    if (value == format.male)
        return RVKUser::Gender::Male;
    return value == format.female ? RVKUser::Gender::Female : RVKUser::Gender::Unknown;
}

}  // namespace

RVKUser::RVKUser(ModelNetwork network, const QVariantMap& record) : type(network) {
    const auto* format = std::ranges::find(kFormats, network, &RecordFormat::network);
    if (format == std::end(kFormats))
        return;
    screenName = record[format->screenName].toString();
    name = record[format->name].toString();
    userId = record[format->userId].toString();
    profileImageURL = record[format->avatar].toString();
    gender = genderIn(record, *format);
    if (network == ModelNetwork::Sina)
        remarkName = record["remark"].toString();
    if (network == ModelNetwork::Tencent && !profileImageURL.isEmpty())
        profileImageURL += "/50";  // the size of the picture
}

QVariantMap RVKUser::dictionaryValue() const {
    QVariantMap values{{"type", int(type)}, {"gender", int(gender)}};
    for (const TextField& field : kTextFields) {
        if (!(this->*field.member).isEmpty())
            values.insert(field.plainKey, this->*field.member);
    }
    return values;
}

RVKUser RVKUser::fromDictionary(const QVariantMap& values) {
    RVKUser user;
    user.type = ModelNetwork(values["type"].toInt());
    user.gender = Gender(values["gender"].toInt());
    for (const TextField& field : kTextFields)
        user.*field.member = values[field.plainKey].toString();
    return user;
}

base::Archive RVKUser::archive() const {
    base::Archive archive("RVKUser");
    archive.set("RVKUserType", int(type));
    archive.set("RVKUserGender", int(gender));
    archive.set("RVKUserRemarkName", remarkName);
    for (const TextField& field : kTextFields)
        archive.set(field.archiveKey, this->*field.member);
    return archive;
}

RVKUser RVKUser::fromArchive(const base::Archive& archive) {
    RVKUser user;
    user.type = ModelNetwork(archive.integer("RVKUserType"));
    user.gender = Gender(archive.integer("RVKUserGender"));
    user.remarkName = archive.string("RVKUserRemarkName");
    for (const TextField& field : kTextFields)
        user.*field.member = archive.string(field.archiveKey);
    return user;
}

const QString& RVKUser::namePinyin() const {
    if (namePinyin_.isEmpty())
        namePinyin_ = base::pinyin(screenName.isEmpty() ? name : screenName);
    return namePinyin_;
}

const QString& RVKUser::remarkNamePinyin() const {
    if (remarkNamePinyin_.isEmpty())
        remarkNamePinyin_ = base::pinyin(remarkName);
    return remarkNamePinyin_;
}

int userNamePinyinCompare(const RVKUser& first, const RVKUser& second) {
    const auto sortText = [](const RVKUser& user) { return user.namePinyin() + user.remarkNamePinyin(); };
    return sortText(first).localeAwareCompare(sortText(second));
}
