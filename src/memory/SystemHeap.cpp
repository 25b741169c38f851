#include "memory/SystemHeap.h"

#include <malloc.h>

#include <atomic>

namespace {

// glibc hands a large block back to the kernel as it is freed, but after each one it raises the size from which it
// does so to that block's, up to 32 MiB, and keeps up to twice that size free at the top of a heap before it trims
// it. A picture of the built-in scene is a little under 32 MiB, so from the first photo on the camera's pictures and
// a save's stay in the heaps once freed, some 170 MB, and whether those at the top of one pass that mark, and go
// back, is up to the order of the frees: closing the camera leaves the process some 60 MB larger one time than
// another. Given back once no picture work is left, they go back every time. malloc_trim() gives back the free top of
// the main heap and the free pages inside every heap, but not the free top of the heaps that glibc makes for other
// threads: so every thread takes the main heap. Fixing the sizes by hand instead, which stops them rising, gives the
// pictures back as they are freed, but then each photo faults some 100 MB of them in afresh, and saving one took a
// sixth longer. This runs with the program's statics, before main() and so ahead of our threads; a thread started
// before it keeps a heap of its own. The sanitizers' heaps take no notice of it.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;

std::atomic<int> pictureWorks = 0;

}  // namespace

memory::PictureWork::PictureWork() {
    ++pictureWorks;
}

memory::PictureWork::~PictureWork() {
    if (--pictureWorks == 0)
        malloc_trim(0);
}
