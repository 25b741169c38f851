#include "Builder.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "pack") {
        looks::writeShaderPack(arguments[2]);
        looks::writeLists(arguments[2]);
    } else if (arguments.size() == 3 && arguments[1] == "icons") {
        looks::drawIcons(arguments[2]);
    } else {
        throw looks::Error("Usage: glimmora-looks pack SHADER-FOLDER | icons PHOTOGRAPH");
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
