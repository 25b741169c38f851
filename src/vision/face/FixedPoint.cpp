#include "vision/face/FixedPoint.h"

namespace face {

constinit const std::array<std::uint16_t, 500> tab0 = [] {
    std::array<std::uint16_t, 500> table{};
    for (int i = 1; i < std::ssize(table); ++i)
        table[i] = static_cast<std::uint16_t>(computeReciprocal(i));
    return table;
}();

constinit const std::array<std::uint8_t, 16345> tab = [] {
    std::array<std::uint8_t, 16345> table{};
    int root = 1;
    for (int i = 0; i < std::ssize(table); ++i) {
        if (i > root * root + root)
            ++root;
        table[i] = static_cast<std::uint8_t>(root);
    }
    return table;
}();

}  // namespace face
