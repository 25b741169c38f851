#pragma once

#include <QDir>
#include <QStringList>

#include <stdexcept>

namespace looks {

struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QString readText(const QString& path);

/// A shader of the folder, complete with the prelude and what it includes.
struct Shader {
    Shader(const QDir& folder, const QString& fileName);

    QString source;
    /// Those that the shader itself declares, in that order.
    QStringList uniforms;
    QStringList samplers;
};

// These write into the bundle.

void writeShaderPack(const QDir& folder);
/// effects.plist and categories.plist, from the folder's effects.txt.
void writeLists(const QDir& folder);
/// Each effect of the bundle's list, run on the photograph.
void drawIcons(const QString& photographPath);

}  // namespace looks
