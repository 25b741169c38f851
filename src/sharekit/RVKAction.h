#pragma once

#include "platform/base/Archive.h"

/// One step of a task.
struct RVKAction {
    QString name;
    QVariantMap params;

    /// The name of the account's function that performs it: "gupload/create_file" is gupload_create_file.
    QString APIFounction() const;

    base::Archive archive() const;
    static RVKAction fromArchive(const base::Archive& archive);
};
