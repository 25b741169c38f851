#include "screens/viewer/SimpleEditor.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/device/PhotoLibrary.h"

namespace {

constexpr double kProgressInterval = 0.5;

QString freeExportPath() {
    QString path = base::documentsPath("Output-.mp4");
    for (int number = 1; base::fileExists(path); ++number)
        path = base::documentsPath(QString("Output--%1.mp4").arg(number));
    return path;
}

}  // namespace

av::Composition SimpleEditor::buildComposition() const {
    av::Composition composition;
    av::Seconds end = 0;
    for (const Clip& clip : clips_) {
        const av::TimeRange range = clip.range.value_or(av::TimeRange{0, clip.asset.duration()});
        if (!onlyAudio_)
            composition.insert(av::MediaType::Video, clip.asset, range, end);
        composition.insert(av::MediaType::Audio, clip.asset, range, end);
        end += range.duration;
    }
    return composition;
}

void SimpleEditor::exportVideo(const Weak<EditDelegate>& delegate) {
    const QString path = freeExportPath();
    progressTimer_.startRepeating(kProgressInterval, [this, delegate] {
        if (export_->isExporting())
            delegate.notify(&EditDelegate::updateExportProgress, export_->progress());
        else
            progressTimer_.stop();
    });
    export_.emplace(buildComposition(), path).start([path, delegate](const std::optional<av::Error>& error) {
        base::runInBackground([path, delegate, exported = !error] {
            const bool saved = exported && device::saveFileToAlbum(path) == device::PhotoLibraryError::None;
            base::post([delegate, saved] { delegate.notify(&EditDelegate::notifyExportFinish, saved); });
        });
    });
}
