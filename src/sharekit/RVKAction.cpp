#include "sharekit/RVKAction.h"

QString RVKAction::APIFounction() const {
    return QString(name).replace('/', '_').replace('.', '_');
}

base::Archive RVKAction::archive() const {
    base::Archive archive("RVKAction");
    archive.set("actionName", name);
    archive.set("actionParams", params);
    return archive;
}

RVKAction RVKAction::fromArchive(const base::Archive& archive) {
    return {archive.string("actionName"), archive.value("actionParams").toMap()};
}
