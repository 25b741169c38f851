#include "effects/pixels/ColorSpaces.h"

#include <cmath>

namespace effects::detail {
namespace {

double labFunction(double t) {
    constexpr double kKnee = 6.0 / 29;
    return t > kKnee * kKnee * kKnee ? std::cbrt(t) : t / (3 * kKnee * kKnee) + 4.0 / 29;
}

LabTables makeLabTables() {
    constexpr double kWhiteX = 0.950456;
    constexpr double kWhiteZ = 1.088754;
    const auto fixed = [](double t) { return static_cast<int>(std::lround(labFunction(t) * (1 << 20))); };
    LabTables tables{};
    for (int i = 0; i < LabTables::kEntries; ++i) {
        const double level = i / 255.0;
        tables.x[i] = fixed(level / kWhiteX);
        tables.y[i] = fixed(level);
        tables.z[i] = fixed(level / kWhiteZ);
        tables.lightness[i] = static_cast<int>(116 * labFunction(level) - 16);
    }
    return tables;
}

}  // namespace

const LabTables kLabTables = makeLabTables();

}  // namespace effects::detail
