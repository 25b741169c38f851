#pragma once

// The system heap, beside the pool. In a program that uses this, all threads allocate from the one heap, so that what
// any of them freed can be given back.

namespace memory {

/// Held while work that makes and frees large pictures is under way, such as a save. When the last one goes, the
/// system heap gives the kernel back the pages that it holds free, on the thread that lets it go. That holds the
/// heap's lock for a millisecond or so, some 20 ms the first time after many photos, and the allocations that reuse
/// those pages fault them in again. Any thread.
class PictureWork {
public:
    PictureWork();
    PictureWork(const PictureWork&) = delete;
    PictureWork& operator=(const PictureWork&) = delete;
    ~PictureWork();
};

}  // namespace memory
