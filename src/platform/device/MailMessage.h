#pragma once

#include "platform/device/Handoffs.h"

namespace device {

/// The mail as a MIME message, the content of an .eml file.
QByteArray mimeMessage(const Mail& mail, const QDateTime& date);

/// The body for a composer that takes no HTML. A link's address follows its text in brackets.
QString plainBody(const Mail& mail);

}  // namespace device
