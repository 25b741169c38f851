#include "DataSet.h"

#include "Parallel.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

namespace train {
namespace {

cv::Mat1b loadGrey(const std::filesystem::path& file, int flags) {
    cv::Mat1b grey = cv::imread(file, flags);
    if (grey.empty())
        throw std::runtime_error("cannot read " + file.string());
    return grey;
}

/// Picks the sealed half of the held-out rows by a fixed hash of the row, so that it follows neither the order
/// of labels.csv nor any other split. The seed was chosen once, before any model was judged on that half, and
/// must never change: a new seed would unseal photographs that recipes have been judged on.
bool isUntouched(int number) {
    constexpr std::uint64_t kSeed = 0x5EA1ED0F1F7B5EEDull;
    std::uint64_t mixed = static_cast<std::uint64_t>(number) + kSeed;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return ((mixed ^ (mixed >> 31)) & 1) == 1;
}

Use useOf(const Photo& photo) {
    if (photo.number % 5 == 4)
        return isUntouched(photo.number) ? Use::Untouched : Use::Checking;
    return photo.number % 15 < 2 ? Use::Tuning : Use::Learning;
}

/// Finds the main face of a photograph in a levelled square of it, `side` pixels wide, when the face is at least
/// `smallest` of that side. The square holds the middle of the picture, or with `whole` all of it.
class Marker {
public:
    explicit Marker(int side = 200, double smallest = 0.25, bool whole = false)
        : side_(side), smallest_(smallest), whole_(whole) {
        for (const std::string name : {"alt", "alt2", "default"}) {
            const std::string file = GLIMMORA_OPENCV_CASCADES "/haarcascade_frontalface_" + name + ".xml";
            if (!cascades_.emplace_back().load(file))
                throw std::runtime_error("cannot read " + file);
        }
    }

    /// The cascades know upright faces only, so the picture is levelled first.
    void mark(Photo& photo) {
        const cv::Point2d middle(photo.grey.cols / 2.0, photo.grey.rows / 2.0);
        const double degrees = photo.face.tilt * 180 / std::numbers::pi;
        const double length = whole_ ? std::max(middle.x, middle.y) : std::min(middle.x, middle.y);
        cv::Matx23d level = cv::getRotationMatrix2D(middle, degrees, side_ / (1.1 * length * 2));
        level(0, 2) += side_ / 2.0 - middle.x;
        level(1, 2) += side_ / 2.0 - middle.y;
        cv::Mat1b upright;
        cv::warpAffine(photo.grey, upright, level, {side_, side_}, cv::INTER_LINEAR, cv::BORDER_REPLICATE);

        for (cv::CascadeClassifier& cascade : cascades_) {
            if (const cv::Vec3d found = locate(cascade, upright); found[2] > 0) {
                cv::Matx23d back;
                cv::invertAffineTransform(level, back);
                photo.face.centre = back * cv::Vec3d(found[0], found[1], 1);
                photo.face.size = found[2] * std::hypot(back(0, 0), back(0, 1));
                return;
            }
        }
    }

private:
    /// Centre and size, or zeros: the mean of the windows around the best attested one, in the picture and in its
    /// mirror image.
    cv::Vec3d locate(cv::CascadeClassifier& cascade, const cv::Mat1b& picture) const {
        constexpr int kFewestWindows = 4;
        const int smallest = cvRound(smallest_ * side_);
        const auto windowsIn = [&](const cv::Mat1b& grey) {
            std::vector<cv::Rect> windows;
            cascade.detectMultiScale(grey, windows, 1.07, 0, 0, {smallest, smallest});
            return windows;
        };
        std::vector<cv::Rect> windows = windowsIn(picture);
        cv::Mat1b mirror;
        cv::flip(picture, mirror, 1);
        for (const cv::Rect& window : windowsIn(mirror))
            windows.emplace_back(side_ - window.br().x, window.y, window.width, window.height);
        // OpenCV lists them in the order that its threads finish.
        std::ranges::sort(windows, {},
                          [](const cv::Rect& window) { return std::tuple(window.width, window.y, window.x); });

        cv::Vec3d best;
        int most = kFewestWindows - 1;
        for (const cv::Rect& window : windows) {
            cv::Vec3d sum;
            int count = 0;
            for (const cv::Rect& other : windows) {
                if (2 * (window & other).area() > (window | other).area()) {
                    sum += cv::Vec3d(other.x + other.width / 2.0, other.y + other.height / 2.0, other.width);
                    ++count;
                }
            }
            if (count > most) {
                best = sum / count;
                most = count;
            }
        }
        return best;
    }

    int side_;
    double smallest_;
    bool whole_;
    std::vector<cv::CascadeClassifier> cascades_;
};

/// Marks what faces `markers` find, and leaves the other photographs as they were.
void markWith(std::vector<Marker>& markers, Photos& photos) {
    parallelFor(markers.size(), [&](std::size_t lane) {
        for (std::size_t i = lane; i < photos.size(); i += markers.size()) {
            if (photos[i].face.size == 0)
                markers[lane].mark(photos[i]);
        }
    });
}

}  // namespace

Photos loadPhotos(const std::filesystem::path& folder) {
    const std::filesystem::path labels = folder / "labels.csv";
    std::ifstream rows(labels);
    std::string row;
    std::getline(rows, row);

    Photos photos;
    while (std::getline(rows >> std::ws, row)) {
        std::ranges::replace(row, ',', ' ');
        std::string file;
        double pitch = 0;
        double roll = 0;
        Photo photo{.number = static_cast<int>(photos.size())};
        if (std::istringstream fields(row); !(fields >> file >> photo.smiles >> photo.yaw >> pitch >> roll))
            throw std::runtime_error("bad row in " + labels.string() + ": " + row);
        photo.face.tilt = roll;
        photo.grey = loadGrey(folder / "files" / file, cv::IMREAD_GRAYSCALE);
        photos.push_back(photo);
    }
    if (photos.empty())
        throw std::runtime_error("no photographs listed in " + labels.string());
    return photos;
}

Photos photosFor(Use use, const Photos& photos) {
    Photos chosen;
    std::ranges::copy_if(photos, std::back_inserter(chosen), [use](const Photo& photo) {
        const Use own = useOf(photo);
        return own == use || (use == Use::HeldOut && (own == Use::Checking || own == Use::Untouched));
    });
    return chosen;
}

Photos marked(Photos photos) {
    std::vector<Marker> markers(cv::getNumThreads());
    markWith(markers, photos);
    std::erase_if(photos, [](const Photo& photo) { return photo.face.size == 0; });
    return photos;
}

Photos located(Photos photos) {
    // The faces that training leaves out are small or far from the middle: the engine finds those too.
    constexpr int kWholeSide = 500;
    constexpr double kSmallestFace = 0.08;
    std::vector<Marker> markers(cv::getNumThreads());
    markWith(markers, photos);
    // One at a time, with OpenCV's own threads: side by side, these searches did not give the same marks twice.
    std::vector<Marker> wider(1, Marker(kWholeSide, kSmallestFace, true));
    markWith(wider, photos);
    // Seen whole, a picture is surrounded by copies of its edges, in which the cascades find the odd face.
    for (Photo& photo : photos) {
        if (!cv::Rect2d({}, photo.grey.size()).contains(photo.face.centre))
            photo.face = {.tilt = photo.face.tilt};
    }
    return photos;
}

std::vector<cv::Mat1b> loadScenery(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() == ".jpg")
            files.insert(file);
    }
    if (files.empty())
        throw std::runtime_error("no pictures in " + folder.string());

    std::vector<cv::Mat1b> scenery;
    for (const std::filesystem::path& file : files) {
        for (const int reduction : {cv::IMREAD_REDUCED_GRAYSCALE_4, cv::IMREAD_REDUCED_GRAYSCALE_8})
            scenery.push_back(loadGrey(file, reduction));
    }
    return scenery;
}

}  // namespace train
