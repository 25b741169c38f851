#pragma once

namespace ui {

/// How content moves along one axis, between the offsets `low` and `high`.
struct ScrollRange {
    double low = 0;
    double high = 0;
    /// The visible length.
    double page = 0;
    bool bounces = false;

    bool movable() const { return high > low || bounces; }
    double clamped(double offset) const;
    /// Where the content is shown when a finger has pulled it to an offset: past the ends it follows less and less.
    double resisted(double pulled) const;
    /// The reverse, for a finger that catches the content past an end.
    double unresisted(double shown) const;
    /// The page on which a finger that lifts at this offset and speed leaves the content.
    double pageStop(double offset, double speed) const;
    /// Where coasting would end.
    double coastStop(double offset, double speed) const;

    /// Lets the content coast, or spring back from past an end. False once it has come to rest.
    bool coast(double& offset, double& speed, double seconds) const;
};

}  // namespace ui
