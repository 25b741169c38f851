#pragma once

#include "platform/device/CrashReporter.h"

namespace support {

/// The report in the common text layout of crash logs.
QString crashLogText(const device::CrashReport& report);

}  // namespace support
