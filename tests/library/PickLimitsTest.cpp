#include "library/PickLimits.h"

namespace library {
namespace {

TEST(PickLimits, GoByAreaAndOnlyTheEditorMindsASmallSide) {
    using enum PickVerdict;
    const std::tuple<QSizeF, PickVerdict, PickVerdict> cases[] = {
        {{4272, 2848}, Accepted, Accepted},  {{2988, 5312}, Accepted, Accepted}, {{8700, 5800}, Accepted, Accepted},
        {{30000, 1000}, Accepted, Accepted}, {{8701, 5800}, TooBig, TooBig},     {{50, 50}, Accepted, Accepted},
        {{900, 49}, TooSmall, Accepted}};
    for (const auto& [size, editing, collage] : cases) {
        EXPECT_EQ(verdictForEditing(size), editing) << size.width();
        EXPECT_EQ(verdictForCollage(size), collage) << size.width();
    }
}

}  // namespace
}  // namespace library
