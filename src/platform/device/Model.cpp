#include "platform/device/Model.h"

#include <QSysInfo>

namespace device {

QString name() {
    return QSysInfo::machineHostName();
}

QString machine() {
    return QSysInfo::currentCpuArchitecture();
}

}  // namespace device
