#include "screens/share/composer/Message.h"

#include "platform/base/Localization.h"
#include "platform/base/Text.h"
#include "screens/share/upload/UploadParams.h"
#include "sharekit/RVKSharer.h"

namespace share {
namespace {

using sharekit::SharerType;

constexpr int kNoLimit = 999999;

enum class PositionForm { None, Coordinates, Address, MapLink };

/// How a network takes a message.
struct MessageForm {
    QString textKey;
    int limit = kNoLimit;
    PositionForm position = PositionForm::None;
    QString longitudeKey = {};
    QString latitudeKey = {};
};

const std::map<SharerType, MessageForm> kForms{
    {SharerType::Flickr, {"description"}},
    {SharerType::Tumblr, {"caption", kNoLimit, PositionForm::MapLink}},
    {SharerType::Twitter, {"status", 117, PositionForm::Coordinates, "long", "lat"}},
    {SharerType::Facebook, {"message", kNoLimit, PositionForm::MapLink}},
    {SharerType::Kaixin, {"title", kNoLimit, PositionForm::Address}},
    {SharerType::Kanbox, {""}},
    {SharerType::QQZone, {"photodesc", kNoLimit, PositionForm::Coordinates, "x", "y"}},
    {SharerType::RenRen, {"caption", 255, PositionForm::MapLink}},
    {SharerType::Sina, {"status", 140, PositionForm::Coordinates, "long", "lat"}},
    {SharerType::Tencent, {"content", 140, PositionForm::Coordinates, "longitude", "latitude"}},
    {SharerType::Youku, {"description", kNoLimit, PositionForm::Coordinates, "longitude", "latitude"}},
    {SharerType::YouTube, {"description"}},
};

QString glimmoraTopicName(SharerType network) {
    RVKTopic topic;
    topic.type = sharekit::modelNetworkOf(network);
    topic.name = "Glimmora";
    return topic.topicValue();
}

QString cutTo(const QString& text, qsizetype length) {
    if (length <= 0)
        return {};
    return text.left(text[length - 1].isHighSurrogate() ? length - 1 : length);
}

bool needsCaptionAsPrefix(SharerType network, const Message& message, const QString& text, const QString& caption) {
    if (network == SharerType::Sina && message.text.isEmpty())
        return true;
    const bool isMicroblog = network == SharerType::Sina || network == SharerType::Tencent;
    return isMicroblog && message.itemCount > 1 && !text.contains(caption);
}

/// `caption` is what the network is sent when the user has nothing to say.
QString captionedText(SharerType network, const Message& message, const QString& caption) {
    QString text = finalShareStringForSharer(network, message);
    if (text.isEmpty())
        return caption;
    if (!needsCaptionAsPrefix(network, message, text, caption))
        return text;
    const QString prefix = caption + ' ';
    return prefix + finalShareStringForSharer(network, message, int(prefix.size()));
}

/// The text stays as it is when no map service is set up, or the link does not fit.
QString withMapLink(const QString& text, const Position& position, int limit) {
    const QString map = sharekit::ServiceSettings("map").address({"host", "/maps"});
    const QString linked =
        base::format("%@ %@ %@?q=%.13f,%.13f", text, localized("我的位置"), map, position.latitude, position.longitude);
    return map.isEmpty() || linked.size() > limit ? text : linked;
}

}  // namespace

QString finalShareStringForSharer(SharerType network, const Message& message, int reserved) {
    const QString brand = message.hasBrandTopic ? glimmoraTopicName(network) : QString();
    QString text = message.text;
    QString mentions;
    for (const RVKUser& person : message.friends)
        mentions += '@' + person.name + ' ';
    QString topics;
    for (const RVKTopic& topic : message.topics)
        topics += topic.topicValue() + ' ';

    // Each piece is charged a blank too. One that is cut leaves one unit spare, and no room for the others.
    qsizetype room = kForms.at(network).limit - reserved - brand.size();
    for (QString* piece : {&mentions, &text, &topics}) {
        if (piece->isEmpty())
            continue;
        const qsizetype charge = piece->size() + 1;
        if (charge > room)
            *piece = cutTo(*piece, room - 2);
        room -= charge;
    }

    QStringList pieces{text, mentions, topics, brand};
    pieces.removeAll(QString());
    return pieces.join(' ');
}

QVariantMap paramsForShare(RVKSharer& account, const Message& message) {
    const MessageForm& form = kForms.at(account.sharerType());
    QVariantMap params = paramsForShare(account);
    if (form.textKey.isEmpty())
        return params;

    QString text = captionedText(account.sharerType(), message, params.value(form.textKey).toString());
    switch (message.position ? form.position : PositionForm::None) {
    case PositionForm::None: break;
    case PositionForm::Coordinates:
        params[form.longitudeKey] = base::format("%f", message.position->longitude);
        params[form.latitudeKey] = base::format("%f", message.position->latitude);
        break;
    case PositionForm::Address: params["location"] = message.position->address; break;
    case PositionForm::MapLink: text = withMapLink(text, *message.position, form.limit); break;
    }
    if (!text.isEmpty())
        params[form.textKey] = text;
    return params;
}

}  // namespace share
