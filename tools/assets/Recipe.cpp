#include "assets/Recipe.h"

namespace art {
namespace {

QMap<QString, Recipe::Draw>& recipes() {
    static QMap<QString, Recipe::Draw> table;
    return table;
}

}  // namespace

Recipe::Recipe(const QString& name, Draw draw) {
    recipes().insert(name, std::move(draw));
}

const Recipe::Draw& Recipe::named(const QString& name) {
    if (!recipes().contains(name))
        throw Error("unknown recipe \"" + name + "\"; there are " + recipes().keys().join(", "));
    return recipes()[name];
}

}  // namespace art
