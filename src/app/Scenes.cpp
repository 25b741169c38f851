#include "app/Scenes.h"

namespace app {

frame::SceneSwitcher::Factories scenes() {
    frame::SceneSwitcher::Factories table;
    return table;
}

}  // namespace app
