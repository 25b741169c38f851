// Takes its input as the file of a stored record, which a crash or another program may have damaged, reads every
// field in each of the ways that a record can ask for it, and checks that what was read can be stored again.

#include "Fuzzing.h"
#include "platform/base/Archive.h"

#include <cstdio>

namespace {

/// Asks for each field as everything a record may take it for, its nested records too.
void readFields(const base::Archive& archive, int depth) {
    for (const QString& key : archive.toVariant().toMap().keys()) {
        archive.boolean(key);
        archive.integer(key);
        archive.integer64(key);
        archive.real(key);
        archive.string(key);
        archive.data(key);
        archive.date(key);
        archive.point(key);
        archive.size(key);
        archive.rect(key);
        if (depth > 0) {
            if (const auto object = archive.object(key))
                readFields(*object, depth - 1);
            for (const base::Archive& object : archive.objects(key))
                readFields(object, depth - 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kDepth = 4;
    const auto archive = base::Archive::fromData(fuzz::bytesOf(data, size));
    if (!archive)
        return 0;
    readFields(*archive, kDepth);

    // toData() reports a record that cannot be stored with qCritical(), which ends the run.
    // A class name is a text; that of a damaged file may be anything, which the property-list target checks.
    const auto stored = base::Archive::fromData(archive->toData());
    const bool namedAlike = stored && (archive->value("$class").typeId() != QMetaType::QString ||
                                       stored->className() == archive->className());
    if (!namedAlike || stored->toVariant().toMap().keys() != archive->toVariant().toMap().keys()) {
        std::fprintf(stderr, "read:   %s\nstored: %s\n", qPrintable(fuzz::describe(archive->toVariant())),
                     qPrintable(stored ? fuzz::describe(stored->toVariant()) : QStringLiteral("nothing")));
        std::abort();
    }
    return 0;
}
