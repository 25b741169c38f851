#pragma once

#include "vision/panorama/PanoramaTypes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

// The panorama engine. One handle serves one sweep: set it up, offer it upright BGRA frames, stitch, read the result.
// Every function accepts an empty handle and then does nothing. A handle is used by one thread at a time.

namespace panorama {

class Engine;

struct EngineDeleter {
    void operator()(Engine* engine) const;
};

using Handle = std::unique_ptr<Engine, EngineDeleter>;

}  // namespace panorama

/// How many frames later set-ups keep in memory (never fewer than 6); the others go to files. Returns `count`.
int RV_PMK_SetImgsInBufferNum(int count);

/// Sets up for frames of this size. `spillFolder` should exist; its files are left for the caller to remove.
/// After BadArgument or NoMemory the handle is empty.
panorama::Result RV_Init_Video_PMK_BGRA(panorama::Handle& handle, int width, int height, int pitch,
                                        const std::filesystem::path& spillFolder);

/// Frees the engine and its canvas, as dropping the handle does.
void RV_Uninit_Video_PMK_WholeProcess(panorama::Handle& handle);

/// FrameGap: the caller dropped `value` frames since the last one it offered; they count towards the sampling.
void RV_PMK_SetParameter(const panorama::Handle& handle, panorama::Parameter id, int value);

/// SweepDirection: the Direction, as a number; None until a second frame has been kept.
std::optional<int> RV_PMK_GetParameter(const panorama::Handle& handle, panorama::Parameter id);

/// The vertical drift since the last kept frame, in measured pixels: frames of 640 or more are measured at half size.
int RV_PmkGetFrmAccOffsetInVertDir(const panorama::Handle& handle);

/// Offers a frame of the set-up's size and pitch, which is copied if kept.
/// Returns Kept (always for the first), NotKept, MustStop, TableFull or BadArgument.
panorama::Result RV_PmkPreProcessCurImg_OptNewAlg(const panorama::Handle& handle, std::span<const std::uint8_t> frame,
                                                  int pitch);

/// Stitches the kept frames and ends the sweep. After AgainstSweep, CanvasFull and FrameLost the result is still a
/// sound picture, of the frames placed until then.
panorama::Result RV_PmkProcessSrcImgList_OptNewAlg(const panorama::Handle& handle);

/// Valid as long as the handle. Without a canvas it has no pixels and a rectangle of zeros.
panorama::ResultImage RV_PmkGetResultImgInfo(const panorama::Handle& handle);
