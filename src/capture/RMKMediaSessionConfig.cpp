#include "capture/RMKMediaSessionConfig.h"

#include "capture/saving/RMKAsycPhoto.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "platform/base/Text.h"
#include "platform/gl/Context.h"
#include "platform/gl/Director.h"
#include "platform/gl/RenderScope.h"

namespace {

constexpr QSizeF kMaxPreviewSize(304, 340);

std::atomic<bool> iOS6Flag = false;
std::atomic<bool> optimizedForPreviewFlag = false;

class StoredConfiguration {
public:
    static StoredConfiguration& instance() {
        static auto& configuration = *new StoredConfiguration;  // a save may still be reading it at exit
        return configuration;
    }

    QVariantMap values() const {
        const std::scoped_lock lock(mutex_);
        return values_;
    }

    void change(const std::function<void(QVariantMap&)>& edit) {
        const std::scoped_lock lock(mutex_);
        const QVariantMap before = values_;
        edit(values_);
        if (values_ != before)
            base::writePlist(path_, values_);
    }

private:
    mutable std::mutex mutex_;
    QString path_ = base::libraryPath("RVKMediaSessionConfiguration.plist");
    QVariantMap values_ = base::readPlist(path_).toMap();
};

QString sizeKey(av::Preset preset, av::CameraPosition position, RMKMediaSessionConfig::SizeType type) {
    return base::format("Camera_%@_%@_%d", position == av::CameraPosition::Back ? "Back" : "Front", nameOf(preset),
                        type);
}

gl::Limits graphicsLimits() {
    if (!gl::Director::shared().context())
        return {};
    const gl::RenderScope scope;
    return gl::queryLimits();
}

}  // namespace

QVariantMap RMKMediaSessionConfig::configurationDictionary() {
    return StoredConfiguration::instance().values();
}

void RMKMediaSessionConfig::saveConfiguration(const QVariantMap& configuration) {
    StoredConfiguration::instance().change([&](QVariantMap& values) { values = configuration; });
}

QVariant RMKMediaSessionConfig::valueForKey(const QString& key) {
    return configurationDictionary().value(key);
}

void RMKMediaSessionConfig::selfDetectConfiguration() {
    StoredConfiguration::instance().change([limits = graphicsLimits()](QVariantMap& values) {
        values[kRMKMediaSessionConfigurationMaxTextureSize] = limits.maxTextureSize;
        values[kRMKMediaSessionConfigurationMaxTextureUnits] = limits.maxTextureUnits;
        values[kRMKMediaSessionConfigurationMaxViewPortSize] = limits.maxViewportWidth;
        values[kRMKMediaSessionConfigurationMaxVaryingNum] = limits.maxVaryingVectors;
        values[kRMKMediaSessionConfigurationMaxSamplesAllowed] = limits.maxSamples;
        values[kRMKMediaSessionConfigurationMaxPreviewSize] = base::toText(kMaxPreviewSize);
    });
    RMKAsycPhoto::createAsycTempFolder();
}

QSize RMKMediaSessionConfig::sizeOfPreset(av::Preset preset, av::CameraPosition position, SizeType type) {
    return base::sizeFromText(valueForKey(sizeKey(preset, position, type)).toString()).toSize();
}

void RMKMediaSessionConfig::setSize(QSize size, av::Preset preset, av::CameraPosition position, SizeType type) {
    StoredConfiguration::instance().change(
        [&](QVariantMap& values) { values[sizeKey(preset, position, type)] = base::toText(QSizeF(size)); });
}

QStringList RMKMediaSessionConfig::allSeachPaths() {
    return valueForKey(kRMKMediaSessionConfigurationSearchPaths).toStringList();
}

void RMKMediaSessionConfig::addSearchPath(const QString& path) {
    StoredConfiguration::instance().change([&](QVariantMap& values) {
        QVariant& paths = values[kRMKMediaSessionConfigurationSearchPaths];
        if (!paths.toStringList().contains(path))
            paths = paths.toList() << path;
    });
}

bool RMKMediaSessionConfig::isiOS6() {
    return iOS6Flag;
}

void RMKMediaSessionConfig::setIsiOS6(bool value) {
    iOS6Flag = value;
}

bool RMKMediaSessionConfig::isOptimizedForPreview() {
    return optimizedForPreviewFlag;
}

void RMKMediaSessionConfig::setIsOptimizedForPreview(bool value) {
    optimizedForPreviewFlag = value;
}
