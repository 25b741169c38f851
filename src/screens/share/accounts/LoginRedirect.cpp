#include "screens/share/accounts/LoginRedirect.h"

#include "common/StringTools.h"

namespace share {
namespace {

using Outcome = Navigation::Outcome;
using sharekit::SharerType;

struct RedirectForm {
    /// Without a value for each of them the login was refused.
    QStringList deciding;
    QStringList optional = {};
};

RedirectForm formOf(SharerType network) {
    switch (network) {
    case SharerType::Flickr:
    case SharerType::Tumblr:
    case SharerType::Twitter: return {{"oauth_token", "oauth_verifier"}};
    case SharerType::Facebook:
    case SharerType::QQZone: return {{"access_token"}, {"expires_in"}};
    case SharerType::Kaixin: return {{"access_token"}, {"expires_in", "refresh_token"}};
    case SharerType::Tencent:
        return {{"access_token"}, {"expires_in", "openid", "openkey", "refresh_token", "name", "nick"}};
    default: return {{"code"}};
    }
}

bool isAt(const QString& url, const QString& address) {
    return !address.isEmpty() && url.startsWith(address);
}

/// Two networks do not go to the callback when the user refuses.
bool isOwnRefusal(const LoginAddresses& addresses, const QString& url, bool linkClicked) {
    if (addresses.network == SharerType::Flickr)
        return linkClicked && (url == addresses.productSite || url == addresses.productSite + '/');
    return addresses.network == SharerType::Tencent && isAt(url, addresses.authorizePage) &&
           !common::getStringFromUrl(url, "checkType") && common::getStringFromUrl(url, "checkStatus") == "no";
}

}  // namespace

Navigation judgeNavigation(const LoginAddresses& addresses, const QString& url, bool linkClicked) {
    if (isOwnRefusal(addresses, url, linkClicked))
        return {Outcome::Refused};
    if (!isAt(url, addresses.callback))
        return {Outcome::Passing};

    const RedirectForm form = formOf(addresses.network);
    QVariantMap data;
    for (QString name : form.deciding + form.optional) {
        const std::optional<QString> value = common::getStringFromUrl(url, name);
        if (form.deciding.contains(name) && value.value_or(QString()).isEmpty())
            return {Outcome::Refused};
        if (value)
            data.insert(name.remove("oauth_"), *value);
    }
    return {Outcome::Delivered, data};
}

}  // namespace share
