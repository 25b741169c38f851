#include "library/PickLimits.h"

namespace library {
namespace {

TEST(PickLimits, GoByAreaAndOnlyTheEditorMindsASmallSide) {
    using enum PickVerdict;
    const std::tuple<QSizeF, PickVerdict, PickVerdict> cases[] = {{{3000, 4000}, Accepted, Accepted},
                                                                  {{12000, 1000}, Accepted, Accepted},
                                                                  {{4001, 3000}, TooBig, TooBig},
                                                                  {{50, 50}, Accepted, Accepted},
                                                                  {{900, 49}, TooSmall, Accepted}};
    for (const auto& [size, editing, collage] : cases) {
        EXPECT_EQ(verdictForEditing(size), editing) << size.width();
        EXPECT_EQ(verdictForCollage(size), collage) << size.width();
    }
}

}  // namespace
}  // namespace library
