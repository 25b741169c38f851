#include "screens/camera/RVModeInfo.h"

#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"

std::vector<RVModeInfo> RVModeInfo::enabledModes() {
    std::vector<RVModeInfo> modes;
    for (const QVariant& entry : base::readPlist(base::bundlePath("captureMode.plist")).toList()) {
        if (RVModeInfo mode(entry.toMap()); mode.enabled)
            modes.push_back(std::move(mode));
    }
    return modes;
}

RVModeInfo::RVModeInfo(const QVariantMap& dictionary)
    : RVSelectViewItem(dictionary), controlClassName_(dictionary.value("ControlClass").toString()),
      photoBtn_(dictionary.value("PhotoBtn", "photoBtn").toString()),
      videoBtn_(dictionary.value("VideoBtn", "videoBtn").toString()) {}
