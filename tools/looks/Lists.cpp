#include "Builder.h"
#include "platform/base/Paths.h"
#include "platform/base/PropertyList.h"
#include "render/REKCPUEffectData.h"
#include "render/REKGPUEffectData.h"
#include "render/RVCategory.h"

namespace looks {
namespace {

struct Category {
    QStringList header;  ///< Name, shown name, icon and perhaps "panorama".
    QStringList ids;
};

QStringList fieldsOf(const QString& line) {
    QStringList fields = line.split('|', Qt::SkipEmptyParts);
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

QStringList texturesOf(const Shader& shader, int id, const QString& codeName) {
    QStringList names;
    int made = 0;
    for (const QString& sampler : shader.samplers) {
        names.append(sampler == "u_layer" ? REKCPUEffectData::getEffectMergeName(id)
                                          : REKGPUEffectData::textureKey(codeName, made++));
    }
    return names;
}

QVariantMap describeEffect(const QDir& folder, const QStringList& fields) {
    const int id = fields[0].toInt();
    const bool hasShader = fields.size() > 3;
    QVariantMap effect{{"EffectID", id},
                       {"Name", fields[1]},
                       {"DisplayName", fields[2]},
                       {"Icon", "effect" + fields[0] + ".jpg"},
                       {"Enabled", true},
                       {"SupportedGPU", hasShader},
                       {"SupportedRealTime", hasShader}};
    if (hasShader) {
        const QString shaderName = fields[3] + ".fsh";
        const Shader shader(folder, shaderName);
        effect.insert({{"ShaderName", shaderName},
                       {"UniformLocNames", shader.uniforms.join(',')},
                       {"TextureLocNames", shader.samplers.join(',')},
                       {"TextureImageNames", texturesOf(shader, id, fields[1]).join(',')}});
    }
    return effect;
}

QVariantMap describeCategories(const std::vector<Category>& categories) {
    QVariantList common;
    QVariantList panorama;
    for (const auto& [header, ids] : categories) {
        if (header.isEmpty())
            continue;
        common.append(QVariantMap{{"Name", header.value(0)},
                                  {"DisplayName", header.value(1)},
                                  {"Icon", header.value(2)},
                                  {"ItemsID", ids.join(',')}});
        if (header.value(3) == "panorama")
            panorama.append(common.last());
    }
    return {{render::kCommonCaptureCategoriesKey, common}, {render::kPanoramaCaptureCategoriesKey, panorama}};
}

}  // namespace

void writeLists(const QDir& folder) {
    QVariantMap effects;
    std::vector<Category> categories(1);
    for (const QString& line : readText(folder.filePath("effects.txt")).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            categories.push_back({fieldsOf(line.sliced(1).chopped(1))});
            continue;
        }
        const QStringList fields = fieldsOf(line);
        if (fields.size() < 3 || effects.contains(fields[0]))
            throw Error("effects.txt: this line is incomplete or repeats an id: " + line);
        effects[fields[0]] = describeEffect(folder, fields);
        categories.back().ids.append(fields[0]);
    }
    if (!base::writePlist(base::bundlePath("effects.plist"), effects) ||
        !base::writePlist(base::bundlePath("categories.plist"), describeCategories(categories)))
        throw Error("Cannot write the effect lists");
}

}  // namespace looks
