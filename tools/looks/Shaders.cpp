#include "Builder.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "render/REKGPUEffectData.h"
#include "render/RVCryptor.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace looks {
namespace {

QString withIncludes(const QDir& folder, const QString& fileName) {
    static const QRegularExpression include(R"re(^#include "(.+)"$)re");
    QStringList lines = readText(folder.filePath(fileName)).split('\n');
    for (QString& line : lines) {
        if (const auto match = include.match(line); match.hasMatch())
            line = withIncludes(folder, "include/" + match.captured(1));
    }
    return lines.join('\n');
}

}  // namespace

QString readText(const QString& path) {
    const auto contents = base::readFile(path);
    if (!contents)
        throw Error("Cannot read " + path);
    return QString::fromUtf8(*contents);
}

Shader::Shader(const QDir& folder, const QString& fileName) {
    static const QRegularExpression declaration(R"(^uniform (\w+) ([^;]+);)", QRegularExpression::MultilineOption);
    const QString own = withIncludes(folder, fileName);
    source = withIncludes(folder, "include/prelude.glsl") + own;
    for (const auto& match : declaration.globalMatch(own)) {
        for (const QString& declarator : match.captured(2).split(','))
            (match.captured(1) == "sampler2D" ? samplers : uniforms).append(declarator.section('[', 0, 0).trimmed());
    }
}

void writeShaderPack(const QDir& folder) {
    const QTemporaryDir completed;
    for (const QString& name : folder.entryList({"*.fsh"})) {
        const QString path = completed.filePath(name);
        if (!base::writeFile(path, Shader(folder, name).source.toUtf8()) ||
            !RVCryptor::encryptAddFile(path, RVCryptor::Algorithm::AES, REKGPUEffectData::shaderCryptedKey()))
            throw Error("Cannot pack " + name);
    }
    if (!RVCryptor::encryptCommit(base::bundlePath("glsl.data")))
        throw Error("Cannot write the shader pack");
}

}  // namespace looks
