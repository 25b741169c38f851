#include "support/capture/Clapper.h"

#include "platform/av/Media.h"
#include "support/Movies.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"

namespace test {
namespace {

/// The moments at which the signal rises above the threshold after a rest.
template <typename Samples>
std::vector<double> onsets(const Samples& samples, int threshold, double rate) {
    constexpr double kRest = 0.3;
    std::vector<double> found;
    double lastHigh = 0;
    for (int index = 0; const int sample : samples) {
        const double time = index++ / rate;
        if (sample > threshold && time - std::exchange(lastHigh, time) > kRest)
            found.push_back(time);
    }
    return found;
}

}  // namespace

void useClapper() {
    const QString path = scratchPath("clapper.mov");
    run("ffmpeg",
        {"-f", "lavfi", "-i", "color=black:160x120:r=30:d=12,drawbox=c=white:t=fill:enable='between(mod(n,30),15,20)'",
         "-f", "lavfi", "-i", "aevalsrc='between(mod(t,1),0.5,0.7)*0.8*sin(2*PI*880*t)':d=12", "-preset", "ultrafast",
         "-pix_fmt", "yuv420p", path});
    setDeviceValue("camera", "back", path);
    setDeviceValue("camera", "microphone", path);
}

std::optional<double> clapperLag(const QString& recording) {
    const QByteArray levels =
        run("ffmpeg", {"-i", recording, "-vf", "fps=30,scale=1:1", "-pix_fmt", "gray", "-f", "rawvideo", "-"}).output;
    const auto flashes = onsets(std::vector<uint8_t>(levels.begin(), levels.end()), 128, av::kFrameRate);
    const auto beeps = onsets(movieSound(recording), 8000, av::kSampleRate);
    if (flashes.empty() || beeps.empty())
        return std::nullopt;
    return std::ranges::min(beeps, {}, [&](double beep) { return std::abs(beep - flashes.back()); }) - flashes.back();
}

}  // namespace test
