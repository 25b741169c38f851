// Takes its input as the settings file that the program finds at start, which a crash or another program may have
// damaged, and checks that the settings read from it can be changed and stored, and read back as they were.

#include "Fuzzing.h"
#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/UserDefaults.h"

#include <QCoreApplication>

namespace {

const QString kDomain = QStringLiteral("Glimmora");
const QString kMarker = QStringLiteral("fuzz.marker");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess();
    static QCoreApplication application(*argc, *argv);
    fuzz::require(base::prepareHome());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = base::libraryPath("Preferences/" + kDomain + ".plist");
    fuzz::require(base::writeFile(file, fuzz::bytesOf(data, size)));

    QStringList keys;
    {
        base::UserDefaults defaults;
        const QVariantMap stored = defaults.persistentDomain(kDomain);
        keys = stored.keys();
        for (const QString& key : keys)
            fuzz::require(defaults.value(key).typeId() == stored.value(key).typeId());
        defaults.value("AppleLanguages").toStringList();

        defaults.setValue(kMarker, 1);
        fuzz::require(defaults.synchronize());
        base::turnMainLoop();
    }

    base::UserDefaults reread;
    fuzz::require(reread.value(kMarker) == 1);
    QStringList rereadKeys = reread.persistentDomain(kDomain).keys();
    rereadKeys.removeOne(kMarker);
    keys.removeOne(kMarker);
    fuzz::require(rereadKeys == keys);
    return 0;
}
