#include "support/journey/Journey.h"

#include "app/RVAppDelegate.h"
#include "common/ImageTools.h"
#include "frame/RVConfiguration.h"
#include "frame/SceneSwitching.h"
#include "library/MediaImport.h"
#include "library/RVAPVInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/image/Codec.h"
#include "support/Paths.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"

#include <QDir>

#include <unistd.h>

namespace test {
namespace {

QString nextMediaPath(const QString& pattern, library::MediaType type) {
    base::makeFolder(library::mediaPath());
    return library::mediaPath(base::format(pattern, RVAPVInfo::nextValidItemIDWith(type)));
}

std::shared_ptr<RVAPVInfo> import(const QString& path) {
    library::importFile(path);
    return RVAPVInfo::apvInfoWithFileName(QFileInfo(path).fileName());
}

}  // namespace

Journey::~Journey() {
    quit();
}

QString Journey::networkAddress() {
    constexpr int kFirstSubnet = 64;
    const int process = getpid();
    return QString("127.%1.%2.%3").arg(kFirstSubnet + (process >> 16)).arg((process >> 8) & 0xFF).arg(process & 0xFF);
}

void Journey::launch(frame::SceneSwitcher::Factories scenes) {
    setDeviceValue("network", "address", networkAddress());
    RVConfiguration::instance().save();
    ASSERT_TRUE(ui::Application::instance().launch(std::make_shared<RVAppDelegate>(std::move(scenes))));
    wait();
}

void Journey::quit() {
    if (ui::Application::instance().delegate())
        ui::Application::instance().terminate();
    settle();
}

RVSceneTag Journey::scene() const {
    return frame::currentScene();
}

void Journey::goTo(RVSceneTag scene, const SceneInfo& info) {
    frame::switchToScene(scene, SceneDirection::FromRight, info);
    wait();
}

std::shared_ptr<RVAPVInfo> Journey::addPhoto(QSize size) {
    return import(writePhoto(nextMediaPath("IMG_%d.jpg", library::MediaType::Photo), size));
}

std::shared_ptr<RVAPVInfo> Journey::addVideo(const MovieRecipe& recipe) {
    return import(makeMovie(nextMediaPath("MOV_%d.mov", library::MediaType::Video), recipe));
}

QString Journey::writePhoto(const QString& path, QSize size) {
    const QFileInfoList samples = QDir(photographsFolder()).entryInfoList({"*.jpg"}, QDir::Files, QDir::Name);
    const QString sample = samples.at(photosWritten_++ % samples.size()).filePath();
    const QSize covering = image::pixelSizeOfFile(sample).value().scaled(size, Qt::KeepAspectRatioByExpanding);
    base::writeFile(path, image::encodeJpeg(common::scaleImageNew(image::Image::fromFile(sample, covering), size)));
    return path;
}

}  // namespace test
