// Takes its input as an online service's answer: a Content-Type line, then the body. Reads it as JSON, XML and a query
// text, as the networks do, follows every path that it holds, and checks that what was read can be stored.

#include "Fuzzing.h"
#include "platform/base/PropertyList.h"
#include "platform/net/HttpRequest.h"
#include "sharekit/Reply.h"

using sharekit::Record;

namespace {

/// Paths that the networks ask for, some of which lead through lists.
const QStringList kPaths = {"id",    "data.0.id", "error.code",     "errors.0.message",
                            "entry", "user.name", "response.0.uid", "entry.media:group.media:player.url"};

/// Those that lead to each value of the tree, to a bounded depth.
void collectPaths(const QVariant& value, const QString& path, int depth, QStringList& paths) {
    constexpr qsizetype kMostPaths = 512;
    if (depth == 0 || paths.size() >= kMostPaths)
        return;
    const auto descend = [&](const QString& step, const QVariant& child) {
        const QString childPath = path.isEmpty() ? step : path + '.' + step;
        paths.append(childPath);
        collectPaths(child, childPath, depth - 1, paths);
    };
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto entry = map.begin(); entry != map.end() && paths.size() < kMostPaths; ++entry)
            descend(entry.key(), entry.value());
    } else if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size() && paths.size() < kMostPaths; ++i)
            descend(QString::number(i), list[i]);
    }
}

void readEverywhere(const Record& record) {
    // A reply is kept in a property list when a request waits for the next start.
    fuzz::require(!record.root().isValid() || base::serializePlist(record.root()).has_value());
    QStringList paths = kPaths;
    constexpr int kDepth = 6;
    collectPaths(record.root(), {}, kDepth, paths);
    for (const QString& path : paths) {
        const Record value = record.at(path);
        fuzz::require(record.has(path) == value.root().isValid());
        record.string(path);
        record.integer(path);
        fuzz::require(!record.hasCount(path) || record.integer(path) >= 0);
        value.toList();
        value.toMap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    const qsizetype lineEnd = input.indexOf('\n');
    net::HttpResponse response{.status = 200};
    response.headers.insert("content-type", QString::fromLatin1(input.first(std::max<qsizetype>(lineEnd, 0))));
    response.body = input.sliced(lineEnd + 1);

    const sharekit::Reply reply(response);
    readEverywhere(reply);
    readEverywhere(reply.xml());
    readEverywhere(reply.query({"oauth_token", "access_token", "expires_in", "user_id", "#_=_"}));
    return 0;
}
