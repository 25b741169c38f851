#include "platform/device/MailMessage.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace device {
namespace {

constexpr qsizetype kLineLength = 76;
/// Base64 has no hyphen, so no part can contain this.
constexpr char kBoundary[] = "glimmora-part";

QByteArray base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (qsizetype start = 0; start < encoded.size(); start += kLineLength)
        lines += encoded.mid(start, kLineLength) + "\r\n";
    return lines;
}

/// Any text as folded "encoded words", each short enough for a header line.
QByteArray encodedWords(const QString& text) {
    constexpr qsizetype kCharactersPerWord = 10;
    const QList<uint> characters = text.toUcs4();
    QByteArrayList words;
    for (qsizetype start = 0; start < characters.size(); start += kCharactersPerWord) {
        QString word;
        for (const uint character : characters.mid(start, kCharactersPerWord))
            word += QChar::fromUcs4(character);
        words << "=?UTF-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

/// A line break in a value would start a header of its own.
QByteArray oneLine(const QString& value) {
    return value.simplified().toUtf8();
}

QByteArray part(const QByteArray& headers, const QByteArray& data) {
    return QByteArray("--") + kBoundary + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n" +
           base64Lines(data);
}

}  // namespace

QByteArray mimeMessage(const Mail& mail, const QDateTime& date) {
    QByteArray message = "Date: " + date.toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    if (!mail.recipients.isEmpty())
        message += "To: " + oneLine(mail.recipients.join(", ")) + "\r\n";
    message += "Subject: " + encodedWords(mail.subject) + "\r\nMIME-Version: 1.0\r\n";
    message += QByteArray("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";

    const QByteArray bodyType = mail.isHtml ? "text/html" : "text/plain";
    message += part("Content-Type: " + bodyType + "; charset=UTF-8\r\n", mail.body.toUtf8());
    for (const Attachment& attachment : mail.attachments) {
        message += part("Content-Type: " + oneLine(attachment.mimeType) +
                            "\r\nContent-Disposition: attachment; filename*=UTF-8''" +
                            QUrl::toPercentEncoding(attachment.fileName) + "\r\n",
                        attachment.data);
    }
    return message + "--" + kBoundary + "--\r\n";
}

QString plainBody(const Mail& mail) {
    if (!mail.isHtml)
        return mail.body;
    static const QRegularExpression link(R"re(<a\s+href\s*=\s*"?([^\s">]+)"?\s*>(.*?)</a>)re");
    return QTextDocumentFragment::fromHtml(QString(mail.body).replace(link, R"(\2 (\1))")).toPlainText();
}

}  // namespace device
