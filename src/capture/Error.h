#pragma once

#include <QString>

namespace capture {

struct Error {
    QString domain;
    int code = 0;
    QString description;
};

}  // namespace capture
