#include "screens/settings/RVSettingInfo.h"

#include "frame/RVConfiguration.h"
#include "frame/Store.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

bool* RVSettingInfo::setting() const {
    RVConfiguration& all = RVConfiguration::instance();
    switch (index) {
    case Index::PhotoTimeTag: return &all.photoTimeTag;
    case Index::PhotoBig: return &all.photoBig;
    case Index::VideoPause: return &all.videoPause;
    case Index::VideoBig: return &all.videoBig;
    case Index::CameraEnter: return &all.cameraEnter;
    case Index::CopyCameraRoll: return &all.copyCamerRoll;
    case Index::Notify: return &all.notifyOn;
    default: return nullptr;
    }
}

std::vector<settings::Group> settings::readGroups() {
    const QVariantMap list = base::readPlist(base::bundlePath("Setting.plist")).toMap();
    std::vector<Group> groups;
    for (const char* name : {"Photo", "Video", "Share", "General"}) {
        if (std::ssize(groups) == list.size())
            break;
        Group& group = groups.emplace_back(Group{name});
        for (const QVariant& entry : list[name].toList()) {
            const QVariantMap row = entry.toMap();
            group.rows.push_back({row["Icon"].toString(), row["Name"].toString(), row["BtnText"].toString(),
                                  RVSettingInfo::Type{row["Type"].toInt()},
                                  RVSettingInfo::Index{row["Index"].toInt()}});
        }
        if (!frame::hasStorePage())
            std::erase_if(group.rows, [](const RVSettingInfo& row) { return row.index == RVSettingInfo::Index::Rate; });
    }
    return groups;
}
