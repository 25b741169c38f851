// Takes its input as the device file, which the user writes by hand, and asks it every question that the program
// asks, checking what the answers promise.

#include "Fuzzing.h"
#include "platform/base/Files.h"
#include "platform/device/Location.h"
#include "platform/device/SettingsFile.h"

#include <QDir>
#include <QLoggingCategory>

namespace {

struct Key {
    const char* section;
    const char* name;
};

constexpr Key kKeys[] = {{"camera", "back"},        {"camera", "front"},    {"camera", "microphone"},
                         {"photos", "folder"},      {"network", "address"}, {"location", "latitude"},
                         {"location", "longitude"}, {"location", "place"},  {"handoffs", "outbox"}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    // Every bad value is reported once for each key, so that later runs would not report theirs.
    QLoggingCategory::setFilterRules(QStringLiteral("glimmora.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const device::SettingsFile& file = device::deviceFile();
    fuzz::require(base::writeFile(file.path(), fuzz::bytesOf(data, size)));

    for (const auto& [section, name] : kKeys) {
        const QString text = file.text(section, name);
        fuzz::require(text == text.trimmed() && !text.contains('\n'));
        const QString path = file.filePath(section, name);
        fuzz::require(text.isEmpty() == path.isEmpty());
        fuzz::require(path.isEmpty() || (QDir::isAbsolutePath(path) && path == QDir::cleanPath(path)));
        file.reportBadValue(section, name, QStringLiteral("a value"));
    }
    if (const auto location = device::currentLocation())
        fuzz::require(std::abs(location->latitude) <= 90 && std::abs(location->longitude) <= 180);
    device::placeName();
    return 0;
}
