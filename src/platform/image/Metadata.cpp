#include "platform/image/Metadata.h"

#include <QFile>
#include <QtEndian>

#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/image.hpp>
#include <exiv2/jpgimage.hpp>
#include <exiv2/pngimage.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numeric>

namespace image {
namespace {

const QString kDateFormat = QStringLiteral("yyyy:MM:dd HH:mm:ss");

struct Directory {
    QVariantMap Metadata::*entries;
    const char* keyPrefix;
};
constexpr std::array kDirectories{Directory{&Metadata::tiff, "Exif.Image."}, Directory{&Metadata::exif, "Exif.Photo."},
                                  Directory{&Metadata::gps, "Exif.GPSInfo.GPS"}};

/// Tags that point into the file that they came from.
bool isOffset(const QString& name) {
    return name == "ExifTag" || name == "GPSTag" || name == "InteroperabilityTag" || name.startsWith("Strip") ||
           name.startsWith("JPEGInterchange") || name.startsWith("0x");
}

bool isAngle(const QString& name) {
    return name.endsWith(tag::kLatitude) || name.endsWith(tag::kLongitude);
}

void prepareLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();  // not safe to leave to whichever thread comes first
    });
}

auto openPicture(const QByteArray& data) {
    prepareLibrary();
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()), long(data.size()));
}

// Reading

QVariant numberAt(const Exiv2::Value& value, long index) {
    if (value.typeId() != Exiv2::unsignedRational && value.typeId() != Exiv2::signedRational)
        return qlonglong(value.toLong(index));
    const auto [numerator, denominator] = value.toRational(index);
    if (denominator == 0)
        return 0.0;
    return value.typeId() == Exiv2::signedRational ? double(numerator) / denominator
                                                   : double(uint32_t(numerator)) / uint32_t(denominator);
}

QVariant readValue(const QString& name, const Exiv2::Value& value) {
    if (value.typeId() == Exiv2::asciiString)
        return QString::fromUtf8(value.toString().c_str());
    if (value.typeId() == Exiv2::undefined || value.typeId() == Exiv2::comment) {
        QByteArray bytes(value.size(), '\0');
        value.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
        if (name != tag::kMakerNote)
            return bytes;
        const bool isText = std::ranges::all_of(bytes, [](char c) { return c >= ' ' && c <= '~'; });
        return isText ? QString::fromLatin1(bytes) : QVariant();
    }

    QVariantList numbers;
    for (long i = 0; i < value.count(); ++i)
        numbers.append(numberAt(value, i));
    if (numbers.size() == 3 && isAngle(name))
        return numbers[0].toDouble() + numbers[1].toDouble() / 60 + numbers[2].toDouble() / 3600;
    if (numbers.size() == 3 && name == tag::kTimeStamp)
        return QString::asprintf("%02d:%02d:%09.6f", numbers[0].toInt(), numbers[1].toInt(), numbers[2].toDouble());
    return numbers.size() == 1 ? numbers.first() : numbers;
}

// Writing

std::string fractionText(double number) {
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    if (!(std::abs(number) < kLargest))
        return "0/1";
    int64_t denominator = 1'000'000;
    while (std::abs(number) * double(denominator) > kLargest)
        denominator /= 10;
    const int64_t numerator = std::llround(number * double(denominator));
    const int64_t common = std::gcd(numerator, denominator);
    return std::to_string(numerator / common) + '/' + std::to_string(denominator / common);
}

QVariantList numbersOf(const QString& name, const QVariant& value) {
    if (isAngle(name)) {
        const double degrees = std::abs(value.toDouble());
        return {std::floor(degrees), std::floor(std::fmod(degrees * 60, 60)), std::fmod(degrees * 3600, 60)};
    }
    if (name == tag::kTimeStamp)
        return QVariant(value.toString().split(':')).toList();
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value};
}

void addEntry(Exiv2::ExifData& data, const Exiv2::ExifKey& key, const QString& name, const QVariant& entry) {
    const Exiv2::TypeId type = key.defaultTypeId() == Exiv2::comment ? Exiv2::undefined : key.defaultTypeId();
    const auto value = Exiv2::Value::create(type);
    if (type == Exiv2::asciiString) {
        value->read(entry.toString().toStdString());
    } else if (type == Exiv2::undefined) {
        const QByteArray bytes = entry.toByteArray();
        value->read(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()), Exiv2::littleEndian);
    } else {
        const bool isFraction = type == Exiv2::unsignedRational || type == Exiv2::signedRational;
        std::string text;
        for (const QVariant& number : numbersOf(name, entry)) {
            text += text.empty() ? "" : " ";
            text += isFraction ? fractionText(number.toDouble()) : std::to_string(number.toLongLong());
        }
        value->read(text);
    }
    if (value->size() > 0)
        data.add(key, value.get());
}

Exiv2::ExifData exifDataOf(const Metadata& metadata) {
    Exiv2::ExifData data;
    for (const auto& [entries, keyPrefix] : kDirectories) {
        for (const auto [name, entry] : (metadata.*entries).asKeyValueRange()) {
            try {
                addEntry(data, Exiv2::ExifKey(keyPrefix + name.toStdString()), name, entry);
            } catch (const Exiv2::AnyError&) {
                qWarning("The picture tag \"%s\" is unknown and is left out", qUtf8Printable(name));
            }
        }
    }
    return data;
}

void addUnlessPresent(Exiv2::ExifData& data, const char* key, const Exiv2::Value& value) {
    if (data.findKey(Exiv2::ExifKey(key)) == data.end())
        data.add(Exiv2::ExifKey(key), &value);
}

/// What a standard reader requires of a JPEG's tags, and what a camera's writer adds for it to those it is given.
void addRequiredEntries(Exiv2::ExifData& data) {
    const auto bytes = [](std::initializer_list<Exiv2::byte> list, Exiv2::TypeId type = Exiv2::undefined) {
        return Exiv2::DataValue(std::data(list), long(list.size()), Exiv2::invalidByteOrder, type);
    };
    const bool hasPosition =
        std::ranges::any_of(data, [](const Exiv2::Exifdatum& datum) { return datum.groupName() == "GPSInfo"; });
    if (hasPosition)
        addUnlessPresent(data, "Exif.GPSInfo.GPSVersionID", bytes({2, 2, 0, 0}, Exiv2::unsignedByte));
    addUnlessPresent(data, "Exif.Image.XResolution", Exiv2::URationalValue({72, 1}));
    addUnlessPresent(data, "Exif.Image.YResolution", Exiv2::URationalValue({72, 1}));
    addUnlessPresent(data, "Exif.Image.ResolutionUnit", Exiv2::UShortValue(2));    // inches
    addUnlessPresent(data, "Exif.Image.YCbCrPositioning", Exiv2::UShortValue(1));  // centred
    addUnlessPresent(data, "Exif.Photo.ExifVersion", bytes({'0', '2', '2', '1'}));
    addUnlessPresent(data, "Exif.Photo.FlashpixVersion", bytes({'0', '1', '0', '0'}));
    addUnlessPresent(data, "Exif.Photo.ColorSpace", Exiv2::UShortValue(1));             // sRGB
    addUnlessPresent(data, "Exif.Photo.ComponentsConfiguration", bytes({1, 2, 3, 0}));  // Y, Cb, Cr
}

/// Rational or whole, as EXIF keeps a resolution; 0 when the tag is missing or empty.
double numberOf(const Exiv2::ExifData& data, const char* key) {
    const auto found = data.findKey(Exiv2::ExifKey(key));
    return found == data.end() || found->count() == 0 ? 0 : found->toFloat(0);
}

/// Gives the JFIF header the resolution of the EXIF tags, so that the two agree as a camera's writer has them. Qt
/// writes a picture's default of 96 dots an inch there, where the tags say 72. A JPEG without that header is left as it
/// is.
void matchJfifDensity(QByteArray& jpeg, const Exiv2::ExifData& data) {
    // FF D8, FF E0, length, "JFIF\0", version (2), unit, X density (2), Y density (2)
    constexpr qsizetype kUnit = 13;
    constexpr int kShortestHeader = 16;
    if (jpeg.size() < kUnit + 5 || !jpeg.startsWith("\xFF\xD8\xFF\xE0") || jpeg.mid(6, 5) != QByteArray("JFIF", 5) ||
        (uchar(jpeg[4]) << 8 | uchar(jpeg[5])) < kShortestHeader)
        return;
    enum JfifUnit : char { kDotsAnInch = 1, kDotsACentimetre = 2 };
    constexpr int kInches = 2, kCentimetres = 3;
    const double unit = numberOf(data, "Exif.Image.ResolutionUnit");
    if (unit != kInches && unit != kCentimetres)
        return;
    const auto density = [](double number) { return uint16_t(std::clamp(std::lround(number), 1L, 65535L)); };
    const uint16_t x = density(numberOf(data, "Exif.Image.XResolution"));
    const uint16_t y = density(numberOf(data, "Exif.Image.YResolution"));
    jpeg[kUnit] = unit == kInches ? kDotsAnInch : kDotsACentimetre;
    jpeg[kUnit + 1] = char(x >> 8);
    jpeg[kUnit + 2] = char(x & 0xFF);
    jpeg[kUnit + 3] = char(y >> 8);
    jpeg[kUnit + 4] = char(y & 0xFF);
}

void appendNumber(QByteArray& bytes, uint32_t number) {
    std::array<char, sizeof number> bigEndian{};
    qToBigEndian(number, bigEndian.data());
    bytes.append(bigEndian.data(), bigEndian.size());
}

/// Puts the tags into a PNG's eXIf chunk, right after its header, in place of any that it had. Exiv2 keeps them in a
/// text chunk of its own instead, which standard readers take only with a warning.
QByteArray withExifChunk(const QByteArray& png, const Exiv2::ExifData& data) {
    constexpr qsizetype kSignature = 8;
    constexpr qsizetype kFraming = 12;  // length, type and CRC around a chunk's content
    QByteArray result = png.left(kSignature);
    for (qsizetype at = kSignature; at + kFraming <= png.size();) {
        const qsizetype end = at + kFraming + qFromBigEndian<quint32>(png.constData() + at);
        if (end > png.size())
            return {};
        const QByteArray type = png.mid(at + 4, 4);
        if (type != "eXIf")
            result += png.mid(at, end - at);
        if (type == "IHDR" && !data.empty()) {
            Exiv2::Blob tiff;
            Exiv2::ExifParser::encode(tiff, Exiv2::littleEndian, data);
            QByteArray chunk = "eXIf" + QByteArray(reinterpret_cast<const char*>(tiff.data()), qsizetype(tiff.size()));
            appendNumber(result, uint32_t(tiff.size()));
            result += chunk;
            appendNumber(result,
                         uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))));
        }
        at = end;
    }
    return result;
}

}  // namespace

QDateTime Metadata::dateTaken() const {
    return QDateTime::fromString(exif.value(tag::kDateTimeOriginal, tiff.value(tag::kDateTime)).toString(),
                                 kDateFormat);
}

std::optional<Metadata::Position> Metadata::position() const {
    if (!gps.contains(tag::kLatitude) || !gps.contains(tag::kLongitude))
        return std::nullopt;
    return Position{gps[tag::kLatitude].toDouble() * (gps[tag::kLatitudeRef].toString() == "S" ? -1 : 1),
                    gps[tag::kLongitude].toDouble() * (gps[tag::kLongitudeRef].toString() == "W" ? -1 : 1)};
}

QString exifDateText(const QDateTime& moment) {
    return moment.toLocalTime().toString(kDateFormat);
}

std::optional<Metadata> metadataOfFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may be of any size, and its tags are a small part of it.
    const auto* bytes = reinterpret_cast<const char*>(file.map(0, file.size()));
    return metadataOfData(bytes ? QByteArray::fromRawData(bytes, file.size()) : file.readAll());
}

std::optional<Metadata> metadataOfData(const QByteArray& data) try {
    if (data.isEmpty())
        return std::nullopt;
    const auto picture = openPicture(data);
    picture->readMetadata();
    Metadata metadata;
    for (const Exiv2::Exifdatum& datum : picture->exifData()) {
        const QString key = QString::fromStdString(datum.key());
        for (const auto& [entries, keyPrefix] : kDirectories) {
            const QString name = key.mid(qsizetype(qstrlen(keyPrefix)));
            if (!key.startsWith(keyPrefix) || isOffset(name) || datum.count() == 0)
                continue;
            if (const QVariant value = readValue(name, datum.value()); value.isValid())
                (metadata.*entries).insert(name, value);
        }
    }
    return metadata;
} catch (const std::exception&) {
    return std::nullopt;
}

QByteArray withMetadata(const QByteArray& encoded, const Metadata& metadata) try {
    const auto picture = openPicture(encoded);
    picture->readMetadata();  // for the stored size
    Exiv2::ExifData data = exifDataOf(metadata);
    if (picture->pixelWidth() > 0 && picture->pixelHeight() > 0) {
        data["Exif.Photo.PixelXDimension"] = uint32_t(picture->pixelWidth());
        data["Exif.Photo.PixelYDimension"] = uint32_t(picture->pixelHeight());
    }
    const bool isJpeg = picture->imageType() == Exiv2::ImageType::jpeg;
    const bool isPng = picture->imageType() == Exiv2::ImageType::png;
    if (isJpeg)
        addRequiredEntries(data);
    picture->clearMetadata();  // the tags are replaced, not merged, as if none had been read
    if (!isPng)
        picture->setExifData(data);
    picture->writeMetadata();
    Exiv2::BasicIo& io = picture->io();
    QByteArray written(reinterpret_cast<const char*>(io.mmap()), qsizetype(io.size()));
    if (isJpeg)
        matchJfifDensity(written, data);
    return isPng ? withExifChunk(written, data) : written;
} catch (const std::exception& error) {
    qWarning("Could not write the picture's tags: %s", error.what());
    return {};
}

}  // namespace image
