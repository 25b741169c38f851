#pragma once

#include <QSize>
#include <QString>

/// What the device says about itself.
namespace device {

/// In points, held in portrait.
inline constexpr QSize kScreenSize{768, 1024};
/// The largest photo that the device works on, in pixels, by its area: 50 megapixels, which a desktop holds well.
inline constexpr QSize kPhotoLimit{8700, 5800};

inline const QString kModel = QStringLiteral("Tablet");
inline const QString kSystemName = QStringLiteral("Linux");
inline const QString kSystemVersion = QStringLiteral("6.1");

/// The name that its owner gave the machine.
QString name();

/// The hardware model, such as "x86_64".
QString machine();

}  // namespace device
