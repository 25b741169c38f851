#pragma once

#include <QTemporaryDir>

namespace test {

/// Points the process at an empty temporary home, the offscreen platform and the English locale.
/// Made once, before the application object.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir root_;
};

}  // namespace test
