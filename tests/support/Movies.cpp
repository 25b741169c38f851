#include "support/Movies.h"

#include "support/Process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>

namespace test {
namespace {

QByteArray ffmpeg(const QStringList& arguments) {
    const ProcessResult result = run("ffmpeg", QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    return result.output;
}

QString pictureSource(const MovieRecipe& recipe) {
    return QString("color=red:size=%1x%2:rate=30,"
                   "drawbox=color=lime:thickness=fill:enable='eq(mod(floor(t),3),1)',"
                   "drawbox=color=blue:thickness=fill:enable='eq(mod(floor(t),3),2)',"
                   "drawbox=color=white:thickness=fill:width=ih/4:height=ih/4")
        .arg(recipe.size.width())
        .arg(recipe.size.height());
}

}  // namespace

QString makeMovie(const QString& path, const MovieRecipe& recipe) {
    QStringList arguments;
    if (recipe.picture)
        arguments << "-f"
                  << "lavfi"
                  << "-i" << pictureSource(recipe);
    if (recipe.sound)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "sine=frequency=440:sample_rate=44100";
    arguments << "-t" << QString::number(recipe.seconds);
    arguments << QString("-c:v libx264 -preset ultrafast -g 15 -pix_fmt yuv420p -c:a aac -f mov").split(' ');

    // ffmpeg writes a rotation only while copying, and counts it anticlockwise.
    const QString encoded = recipe.rotation == 0 ? path : path + ".unturned";
    ffmpeg(arguments << "file:" + encoded);
    if (recipe.rotation != 0) {
        ffmpeg({"-i", "file:" + encoded, "-c", "copy", "-metadata:s:v:0", QString("rotate=%1").arg(-recipe.rotation),
                "-f", "mov", "file:" + path});
        QFile::remove(encoded);
    }
    return path;
}

QColor movieColourAt(double seconds) {
    constexpr std::array kColours{Qt::red, Qt::green, Qt::blue};
    return kColours[static_cast<size_t>(seconds) % kColours.size()];
}

bool looksLike(QColor actual, QColor expected) {
    constexpr int kTolerance = 12;
    return std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                     std::abs(actual.blue() - expected.blue())}) <= kTolerance;
}

QJsonObject probeStream(const QString& path, const QString& kind) {
    const ProcessResult result = run("ffprobe", {"-v", "error", "-count_frames", "-show_streams", "-select_streams",
                                                 kind + ":0", "-of", "json", "file:" + path});
    const QJsonArray streams = QJsonDocument::fromJson(result.output)["streams"].toArray();
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

double probeDuration(const QString& path, const QString& kind) {
    return probeStream(path, kind).value("duration").toString().toDouble();
}

std::array<int32_t, 9> movieTrackMatrix(const QString& path) {
    std::array<int32_t, 9> matrix{1 << 16, 0, 0, 0, 1 << 16, 0, 0, 0, 1 << 30};
    for (const QJsonValue side : probeStream(path, "v")["side_data_list"].toArray()) {
        // Three rows, each after its number and a colon.
        const QStringList words =
            side["displaymatrix"].toString().split(QRegularExpression("\\s+|\\d+:"), Qt::SkipEmptyParts);
        if (words.size() != std::ssize(matrix))
            continue;
        for (size_t i = 0; i < matrix.size(); ++i)
            matrix[i] = words[static_cast<qsizetype>(i)].toInt();
    }
    return matrix;
}

std::vector<double> movieFrameTimes(const QString& path) {
    const ProcessResult result = run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                 "frame=pts_time", "-of", "csv=p=0", "file:" + path});
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    std::vector<double> times;
    for (const QByteArray& line : result.output.split('\n')) {
        if (!line.trimmed().isEmpty())
            times.push_back(line.trimmed().toDouble());
    }
    return times;
}

std::vector<int> movieKeyFrames(const QString& path) {
    const ProcessResult result = run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                 "packet=flags", "-of", "csv=p=0", "file:" + path});
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    std::vector<int> keys;
    int position = 0;
    for (const QByteArray& line : result.output.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.contains('K'))
            keys.push_back(position);
        ++position;
    }
    return keys;
}

QString movieReadingErrors(const QString& path) {
    const ProcessResult result = run("ffmpeg", {"-nostdin", "-v", "error", "-i", "file:" + path, "-f", "null", "-"});
    return result.status == 0 ? QString::fromUtf8(result.errors) : QStringLiteral("ffmpeg failed: ") + result.errors;
}

QImage movieFrameAt(const QString& path, double seconds) {
    return QImage::fromData(ffmpeg({"-i", "file:" + path, "-ss", QString::number(seconds), "-frames:v", "1", "-c:v",
                                    "ppm", "-f", "image2pipe", "-"}));
}

std::vector<int16_t> movieSound(const QString& path) {
    const QByteArray bytes = ffmpeg({"-i", "file:" + path, "-ac", "1", "-ar", "44100", "-f", "s16le", "-"});
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(int16_t));
    return samples;
}

}  // namespace test
