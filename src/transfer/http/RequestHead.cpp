#include "transfer/http/RequestHead.h"

#include <QRegularExpression>

#include <algorithm>

namespace transfer {
namespace {

constexpr int kMostLinesBeforeEnd = 100;
constexpr qsizetype kLineEndLength = 2;

bool isForbiddenInHead(char byte) {
    return (uchar(byte) < ' ' && byte != '\t') || byte == '\x7F';
}

}  // namespace

bool isToken(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c > ' ' && c <= '~' && !QStringView(u"\"(),/:;<=>?@[\\]{}").contains(c);
    });
}

RequestHead::Progress RequestHead::addLine(QByteArrayView line) {
    line.chop(kLineEndLength);
    if (std::any_of(line.begin(), line.end(), isForbiddenInHead))
        return Progress::Malformed;
    const bool isFirst = numHeaderLines_ == 0;
    if (line.isEmpty() && !isFirst)
        return Progress::Finished;
    const QString text = QString::fromUtf8(line);
    if (!(isFirst ? readRequestLine(text) : readField(text)))
        return Progress::Malformed;
    return ++numHeaderLines_ > kMostLinesBeforeEnd ? Progress::TooManyLines : Progress::Unfinished;
}

bool RequestHead::readRequestLine(const QString& line) {
    static const QRegularExpression form(R"(\A(\S+) (\S+) (HTTP/[0-9]\.[0-9])\z)");
    const auto match = form.match(line);
    method_ = match.captured(1);
    target_ = match.captured(2);
    version_ = match.captured(3);
    return isToken(method_);
}

bool RequestHead::readField(const QString& line) {
    const bool continuesLast = line.startsWith(' ') || line.startsWith('\t');
    if (continuesLast && !fields_.empty()) {
        fields_.back().second += ' ' + line.trimmed();
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || !isToken(QStringView(line).first(colon)))
        return false;
    fields_.emplace_back(line.first(colon), line.sliced(colon + 1).trimmed());
    return true;
}

QString RequestHead::field(QStringView name) const {
    for (const auto& [key, value] : fields_) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

qint64 RequestHead::contentLength() const {
    return std::max<qint64>(0, field(u"Content-Length").toLongLong());
}

}  // namespace transfer
