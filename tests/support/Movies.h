#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>

#include <array>
#include <cstdint>
#include <vector>

namespace test {

/// A movie of one colour a second, with a white square in its top left corner, and a steady tone.
struct MovieRecipe {
    QSize size{160, 120};
    double seconds = 2;
    int rotation = 0;  ///< Degrees clockwise that a player must turn it by.
    bool picture = true;
    bool sound = true;
};

/// Has ffmpeg write a QuickTime movie (H.264 at 30 frames a second with a key frame every 15, AAC). Returns the path.
QString makeMovie(const QString& path, const MovieRecipe& recipe = {});

/// The colour that such a movie shows at a time: red, green, blue, and then red again.
QColor movieColourAt(double seconds);

/// Whether two colours are the same but for what compression does to them.
bool looksLike(QColor actual, QColor expected);

/// What ffprobe says of the first "v" or "a" stream; empty when there is none. Frames are counted in "nb_read_frames".
QJsonObject probeStream(const QString& path, const QString& kind);

/// The duration of that stream.
double probeDuration(const QString& path, const QString& kind);

/// The transform of the first picture track as the movie stores it, row by row: a b u, c d v, x y w, where a, b, c, d,
/// x and y count 1 << 16 to the unit and u, v and w 1 << 30. The identity when it stores none.
std::array<int32_t, 9> movieTrackMatrix(const QString& path);

/// The times of the pictures, in the order they are shown.
std::vector<double> movieFrameTimes(const QString& path);

/// The positions of the key frames among the pictures, in the order they are stored.
std::vector<int> movieKeyFrames(const QString& path);

/// What ffmpeg complains of while it reads the whole movie at the frame rate the movie declares; empty when nothing.
QString movieReadingErrors(const QString& path);

/// The first frame from a time on, as ffmpeg shows it: upright.
QImage movieFrameAt(const QString& path, double seconds);

/// The sound as ffmpeg decodes it: mono at 44100 Hz.
std::vector<int16_t> movieSound(const QString& path);

}  // namespace test
