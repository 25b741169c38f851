#pragma once

/// Hands the settings' share record to the mail or SMS composer, or tells the user that there is none. It need not
/// outlive the composer.
class RVThirdPartySharer {
public:
    enum class Type { Sms = 0, Mail = 1 };

    explicit RVThirdPartySharer(Type type) : type_(type) {}

    /// Sends the link of the last upload.
    void showLink() const;
    /// Attaches the items themselves. An SMS cannot, and shows nothing.
    void showFiles() const;

private:
    Type type_;
};
