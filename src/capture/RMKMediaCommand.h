#pragma once

#include "platform/base/Archive.h"

/// A step that a session can carry out and keep in its history.
struct RMKMediaCommand {
    /// The only type that a session accepts.
    static constexpr int kCommandA = 1;

    static RMKMediaCommand fromArchive(const base::Archive& archive);
    base::Archive archive() const;

    int type = 0;
    QVariantMap info;
    bool canSave = false;  ///< Not archived.
};
