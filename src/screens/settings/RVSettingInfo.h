#pragma once

#include <QString>

#include <vector>

/// One row of the settings screen, as Setting.plist describes it.
struct RVSettingInfo {
    enum class Type { Switch, Button, Arrow };
    /// What the row does.
    enum class Index {
        PhotoTimeTag,
        PhotoBig,
        VideoPause,
        VideoBig,
        Accounts,
        CameraEnter,
        CopyCameraRoll,
        Notify,
        Rate,
        Feedback,
        About,
    };

    QString icon;
    /// Keys of the string tables.
    QString name;
    QString btnText;
    Type type = Type::Switch;
    Index index = Index::PhotoTimeTag;

    /// The setting that its switch stands for, or null.
    bool* setting() const;
};

namespace settings {

struct Group {
    QString name;
    std::vector<RVSettingInfo> rows;
};

/// In the order in which they are shown. None if the list cannot be read. Without a store there is no rating row.
std::vector<Group> readGroups();

}  // namespace settings
