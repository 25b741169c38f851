#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace effects {

/// Entry v is the new value, 0-255, of a channel whose value is v.
using Curve = std::array<int, 256>;

struct NamedCurve {
    std::string_view name;
    Curve values;
};

/// The curves that the CPU looks and the shaders share. They live as long as the process.
std::span<const NamedCurve> allCurves();

/// Null for an unknown name.
const Curve* findCurve(std::string_view name);
/// For names written in the code, such as "g_TuneMap_CrossBlue": an unknown one throws std::out_of_range.
const Curve& curve(std::string_view name);

struct ChannelCurves {
    const Curve& b;
    const Curve& g;
    const Curve& r;
};

/// The three curves whose names add B, G, R or Blue, Green, Red to `stem`, such as "g_TuneMap_Cross".
ChannelCurves channelCurves(std::string_view stem);

struct CurvePoint {
    int in;
    int out;
};

/// A monotone cubic through points that rise in `in` from 0 to 255. It never overshoots between two of them.
Curve curveThrough(std::initializer_list<CurvePoint> points);

/// Stretches inBlack..inWhite over outBlack..outWhite with a gamma.
Curve levelsCurve(int inBlack, int inWhite, double gamma, int outBlack, int outWhite);

/// The curve whose entry v is rule(v).
template <class Rule>
constexpr Curve makeCurve(Rule rule) {
    Curve values{};
    for (int v = 0; v < 256; ++v)
        values[v] = rule(v);
    return values;
}

/// `first`, then `second`.
inline Curve chained(const Curve& first, const Curve& second) {
    return makeCurve([&](int v) { return second[first[v]]; });
}

}  // namespace effects
