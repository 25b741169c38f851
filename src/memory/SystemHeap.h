#pragma once

// The system heap, beside the pool. In a program that uses this, all threads allocate from the one heap, so that what
// any of them freed can be given back.

namespace memory {

/// Held while work that makes and frees large pictures is under way, such as a save. When the last one goes, the
/// system heap gives the kernel back the pages that it holds free, on the thread that lets it go. That holds the
/// heap's lock, which every thread's allocations wait for, for a millisecond or so, but some 15 ms once photos have
/// been taken; and the allocations that reuse those pages fault them in again. Any thread.
class PictureWork {
public:
    PictureWork();
    PictureWork(const PictureWork&) = delete;
    PictureWork& operator=(const PictureWork&) = delete;
    ~PictureWork();
};

}  // namespace memory
