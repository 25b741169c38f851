// Takes its input as the report that a crash left behind, which the crash may have cut anywhere, and lays it out as
// the support screen sends it.

#include "Fuzzing.h"
#include "screens/support/CrashLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto report = device::CrashReport::parse(fuzz::bytesOf(data, size));
    if (!report)
        return 0;
    fuzz::require(report->signalName.startsWith("SIG"));
    for (const device::CrashReport::Thread& thread : report->threads) {
        for (const quint64 address : thread.frames) {
            if (const device::CrashReport::Image* image = report->imageAt(address))
                fuzz::require(address >= image->base && address - image->base < image->size);
        }
    }
    fuzz::require(support::crashLogText(*report).contains(report->signalName));
    return 0;
}
