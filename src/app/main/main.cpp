#include "app/RVAppDelegate.h"
#include "app/Scenes.h"

int main(int argc, char** argv) {
    return ui::Application::run(argc, argv, [] { return std::make_shared<RVAppDelegate>(app::scenes()); });
}
