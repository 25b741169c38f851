#include "transfer/http/BodyParser.h"

#include "platform/base/Log.h"
#include "transfer/http/RequestHead.h"

#include <QByteArrayMatcher>
#include <QRegularExpression>

#include <algorithm>

namespace transfer {
namespace {

constexpr auto kAnyCase = QRegularExpression::CaseInsensitiveOption;

class FormParser final : public BodyParser {
public:
    explicit FormParser(BodyListener& listener) : listener_(listener) {}

    void parse(QByteArrayView chunk) override {
        for (const char byte : chunk) {
            if (byte == '&')
                finish();
            else if (piece_.size() <= kReadLimit)
                piece_ += byte;
        }
    }

    void finish() override {
        const QByteArray piece = std::exchange(piece_, {});
        if (piece.size() > kReadLimit || piece.count('=') != 1)
            return base::logInfo("misformat parameters in POST:%@", QString::fromUtf8(piece));
        const QStringList parts = QString::fromUtf8(piece).split('=');
        listener_.foundField(parts.first().toLower(), parts.last());
    }

private:
    BodyListener& listener_;
    /// One byte over the limit marks a piece as too long.
    QByteArray piece_;
};

/// Old browsers for Windows send the whole path of a file.
QString withoutWindowsFolders(const QString& fileName, const QString& userAgent) {
    static const QRegularExpression browser("MSIE .* Windows ");
    static const QRegularExpression fullPath(R"(\A([a-zA-Z]:\\|\\\\))");
    const bool isPath = fullPath.match(fileName).hasMatch() && browser.match(userAgent).hasMatch();
    return isPath ? fileName.section('\\', -1) : fileName;
}

class MultipartParser final : public BodyParser {
public:
    MultipartParser(const QString& boundary, QString userAgent, BodyListener& listener)
        : delimiter_("\r\n--" + boundary.toUtf8()), userAgent_(std::move(userAgent)), listener_(listener) {}

    void parse(QByteArrayView chunk) override {
        if (state_ == State::Ended)
            return;
        pending_.append(chunk);
        while (step()) {
        }
    }

private:
    enum class State { Content, AfterDelimiter, Head, Ended };

    static constexpr QByteArrayView kLineEnd = "\r\n";
    static constexpr QByteArrayView kHeadEnd = "\r\n\r\n";

    /// False when it takes more bytes to go on.
    bool step() {
        switch (state_) {
        case State::Content: return readContent();
        case State::AfterDelimiter: return readDelimiterEnd();
        case State::Head: return readHead();
        case State::Ended: break;
        }
        return false;
    }

    bool readContent() {
        const qsizetype length = delimiter_.pattern().size();
        const qsizetype found = delimiter_.indexIn(pending_);
        // The last bytes may be the start of a delimiter.
        const qsizetype content = found >= 0 ? found : std::max<qsizetype>(0, pending_.size() - (length - 1));
        if (inFile_ && content > 0)
            listener_.fileDidGrow(QByteArrayView(pending_).first(content));
        pending_.remove(0, found >= 0 ? content + length : content);
        if (found < 0)
            return false;
        if (std::exchange(inFile_, false))
            listener_.fileDidEnd();
        state_ = State::AfterDelimiter;
        return true;
    }

    /// The line end stays, so that a part without fields also has the empty line that ends a head.
    bool readDelimiterEnd() {
        if (pending_.size() < kLineEnd.size())
            return false;
        if (!pending_.startsWith(kLineEnd))
            return endParsing();
        state_ = State::Head;
        return true;
    }

    bool readHead() {
        const qsizetype found = pending_.indexOf(kHeadEnd);
        const qsizetype leastLength = found >= 0 ? found + kHeadEnd.size() : pending_.size() + 1;
        if (leastLength > kReadLimit)
            return endParsing();
        if (found < 0)
            return false;
        beginPart(QString::fromUtf8(QByteArrayView(pending_).first(found)));
        pending_.remove(0, leastLength);
        state_ = State::Content;
        return true;
    }

    void beginPart(const QString& head) {
        // The first match counts, since a file name may itself hold " name=". Nothing here can backtrack for long.
        static const QRegularExpression file(R"re(^Content-Disposition:(?>.*? filename=)"((?:\\.|[^"\\])*+)")re",
                                             kAnyCase | QRegularExpression::MultilineOption);
        static const QRegularExpression field(R"(^Content-Disposition:.*? name="?([^";\r]*))",
                                              kAnyCase | QRegularExpression::MultilineOption);
        const auto fileName = file.match(head);
        inFile_ = fileName.hasMatch();
        if (inFile_) {
            listener_.fileDidBegin(field.match(head).captured(1),
                                   withoutWindowsFolders(fileName.captured(1), userAgent_));
        }
    }

    bool endParsing() {
        base::logInfo("bad content body");
        state_ = State::Ended;
        pending_.clear();
        return false;
    }

    QByteArrayMatcher delimiter_;
    QString userAgent_;
    BodyListener& listener_;
    State state_ = State::Content;
    bool inFile_ = false;
    /// It starts with a line end, which makes the first delimiter look like the others.
    QByteArray pending_ = kLineEnd.toByteArray();
};

}  // namespace

std::unique_ptr<BodyParser> BodyParser::forRequest(const RequestHead& request, const QString& userAgent,
                                                   BodyListener& listener) {
    static const QRegularExpression multipart(R"re(\Amultipart/form-data.*boundary="?([^";,]+)"?)re", kAnyCase);
    if (const auto match = multipart.match(request.field(u"Content-Type")); match.hasMatch())
        return std::make_unique<MultipartParser>(match.captured(1), userAgent, listener);
    return std::make_unique<FormParser>(listener);
}

}  // namespace transfer
