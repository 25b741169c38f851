#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace transfer {

class RequestHead;

/// Hears what a request body holds, in the order of the body.
class BodyListener {
public:
    virtual ~BodyListener() = default;

    /// A urlencoded field. The name is in lower case, and neither is decoded.
    virtual void foundField(const QString& name, const QString& value) = 0;

    virtual void fileDidBegin(const QString& fieldName, const QString& fileName) = 0;
    virtual void fileDidGrow(QByteArrayView bytes) = 0;
    /// Not called for a file that the body breaks off in.
    virtual void fileDidEnd() = 0;
};

/// Takes a body in chunks. What it finds does not depend on where they are cut, and it holds back only a bounded rest.
class BodyParser {
public:
    virtual ~BodyParser() = default;

    /// For multipart form data if the request says so, else for urlencoded fields. `listener` must outlive it.
    static std::unique_ptr<BodyParser> forRequest(const RequestHead& request, const QString& userAgent,
                                                  BodyListener& listener);

    virtual void parse(QByteArrayView chunk) = 0;
    /// After the last chunk.
    virtual void finish() {}
};

}  // namespace transfer
