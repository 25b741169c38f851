#include "capture/RMKMediaCommand.h"

namespace {

const QString kTypeKey = QStringLiteral("MediaCommand_Type");
const QString kInfoKey = QStringLiteral("MediaCommand_Info");

}  // namespace

RMKMediaCommand RMKMediaCommand::fromArchive(const base::Archive& archive) {
    return {.type = archive.integer(kTypeKey), .info = archive.value(kInfoKey).toMap()};
}

base::Archive RMKMediaCommand::archive() const {
    base::Archive archive("RMKMediaCommand");
    archive.set(kTypeKey, type);
    archive.set(kInfoKey, info);
    return archive;
}
