#include "GalleryJourney.h"

#include "library/RVDBMgr.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "support/Paths.h"

#include <QCoreApplication>

namespace test {

GalleryJourney::GalleryJourney() {
    // The Wi-Fi page's port is fixed, so tests that run side by side each take a loopback address of their own.
    const qint64 process = QCoreApplication::applicationPid();
    const QString device = QString("[network]\naddress=127.10.%1.%2\n[photos]\nfolder=%3\n")
                               .arg(process / 250 % 250)
                               .arg(process % 250 + 1)
                               .arg(albumPath({}));
    base::writeFile(base::configPath("device.ini"), device.toUtf8());
}

QString GalleryJourney::albumPath(const QString& relative) {
    return scratchPath("Pictures/" + relative);
}

void GalleryJourney::open(RVGalleryState state) {
    using enum RVSceneTag;
    if (!ui::Application::instance().delegate()) {
        auto scenes = app::scenes();
        for (const RVSceneTag tag : {Home, Capture, EditView, Share, Stitch}) {
            scenes[tag] = [this](RVSceneTag, const SceneInfo& info) {
                handedOver_ = info;
                return std::make_shared<ui::ViewController>();
            };
        }
        launch(std::move(scenes));
    }
    goTo(Gallery, {.galleryState = state});
}

void GalleryJourney::addPhotos(int count) {
    for (int i = 0; i < count; ++i)
        addPhoto({320, 240});
}

void GalleryJourney::addRecords(int count) {
    const auto model = addPhoto({320, 240});
    const auto database = RVDBMgr::instance().lockDB();
    library::Transaction transaction(*database);
    for (int i = 1; i < count; ++i) {
        RVAPVInfo record;
        record.setType(RVAPVInfo::Type::Photo);
        record.setFileName(QString("copy%1.jpg").arg(i));
        record.setThumbnailData(model->thumbnailData());
        record.setCreatedTime(QDate(2020, 1, 15).addMonths(i / 40).startOfDay());
        record.saveToDB();
    }
    ASSERT_TRUE(transaction.commit());
}

std::map<int, RVThumbnailItemView*> GalleryJourney::thumbs() const {
    std::map<int, RVThumbnailItemView*> shown;
    for (RVThumbnailItemView* thumb : findAll<RVThumbnailItemView>()) {
        if (grid().bounds().contains(thumb->mapTo(&grid(), thumb->bounds().center())))
            shown[thumb->tbIndex()] = thumb;
    }
    return shown;
}

void GalleryJourney::tapThumb(int index) {
    ASSERT_TRUE(waitFor([&] { return thumbs().contains(index) && !thumbs()[index]->inLoading(); }, 5)) << index;
    tap(*thumbs()[index]);
    wait();
}

void GalleryJourney::tapPicture(const QString& name) {
    const ui::View* view = findPicture(name);
    ASSERT_TRUE(view) << name.toStdString();
    tap(*view);
    wait();
}

void GalleryJourney::tapTarget(share::Target target) {
    const auto buttons = findAll<RVShareSSNSButton>();
    const auto found = std::ranges::find(buttons, target, &RVShareSSNSButton::appTag);
    ASSERT_NE(found, buttons.end());
    tap(**found);
}

bool GalleryJourney::isEnabled(const QString& picture) const {
    return dynamic_cast<ui::Control&>(*findPicture(picture)->superview()).isEnabled();
}

}  // namespace test
