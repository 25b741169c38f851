#include "Bench.h"
#include "library/MediaImport.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/image/Codec.h"
#include "screens/editor/Document.h"
#include "support/Paths.h"

namespace {

constexpr int kRuns = 9;
constexpr int kAutoEnhanceID = 81;
constexpr int kEffectID = 47;
constexpr int kContrastID = 129;
constexpr int kContrast = 70;

/// Decodes, runs the three effects in place and encodes.
void bare(const QString& path) {
    QImage pixels = image::Image::fromFile(path).bitmap();
    AME_IMAGE record = AME_IMAGE::of(pixels.bits(), pixels.width(), pixels.height());
    for (const int id : {kAutoEnhanceID, kEffectID, kContrastID}) {
        const effects::Instance effect = effects::createInstance(id);
        if (id == kContrastID)
            SetAmEffect(effect.get(), kAmeScalar, &kContrast);
        if (ExcuteAmEffect(effect.get(), &record) != kAmeOk)
            qFatal("An effect failed");
    }
    if (image::encodeJpeg(image::Image(pixels)).isEmpty())
        qFatal("The picture could not be encoded");
}

/// From opening the photo to the end of Save, with the previews, the record, the thumbnail and the album's copy.
void editAndSave(const std::shared_ptr<RVAPVInfo>& item) {
    editor::Document document({.record = item});
    if (!document.load())
        qFatal("The photograph could not be read");
    document.pipeline().setEnhanceMode(editor::EnhanceMode::Auto);
    document.pipeline().setEffect(kEffectID);
    document.pipeline().setAdjustments({.contrast = kContrast});
    if (document.save(editor::Document::SaveMode::AsNew) != editor::Document::SaveResult::Saved)
        qFatal("The photograph could not be saved");
}

void run() {
    const QString path = library::mediaPath("IMG_1.jpg");
    base::copyFile(bench::largestPhotographPath(), path);
    library::importFile(path);
    const auto item = RVAPVInfo::lastItem();

    std::vector<double> ratios;
    for (int i = 0; i < kRuns; ++i) {
        const double baseline = bench::seconds([&] { bare(path); });
        ratios.push_back(bench::seconds([&] { editAndSave(item); }) / baseline);
    }
    bench::report("editor.save", bench::median(ratios));
    bench::report("editor.memory_mb", bench::peakResidentMegabytes());
}

const bench::Suite suite("editor", run);

}  // namespace
