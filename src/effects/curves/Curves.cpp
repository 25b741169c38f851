#include "effects/curves/Curves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace effects {
namespace {

/// The weighted harmonic mean of the neighbouring chords, and flat at a turn: this keeps each span monotone.
std::vector<double> tangentsAt(std::span<const CurvePoint> points) {
    const auto width = [&](std::size_t span) { return static_cast<double>(points[span + 1].in - points[span].in); };
    const auto chord = [&](std::size_t span) { return (points[span + 1].out - points[span].out) / width(span); };

    std::vector<double> tangents(points.size());
    tangents.front() = chord(0);
    tangents.back() = chord(points.size() - 2);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (chord(i - 1) * chord(i) <= 0)
            continue;
        const double before = 2 * width(i) + width(i - 1);
        const double after = width(i) + 2 * width(i - 1);
        tangents[i] = (before + after) / (before / chord(i - 1) + after / chord(i));
    }
    return tangents;
}

}  // namespace

const Curve* findCurve(std::string_view name) {
    const auto curves = allCurves();
    const auto found = std::ranges::find(curves, name, &NamedCurve::name);
    return found == curves.end() ? nullptr : &found->values;
}

const Curve& curve(std::string_view name) {
    if (const Curve* found = findCurve(name))
        return *found;
    throw std::out_of_range("No curve is named " + std::string(name));
}

ChannelCurves channelCurves(std::string_view stem) {
    const auto channel = [stem](std::string_view color) -> const Curve& {
        const Curve* byLetter = findCurve(std::string(stem) + color.front());
        return byLetter ? *byLetter : curve(std::string(stem).append(color));
    };
    return {channel("Blue"), channel("Green"), channel("Red")};
}

Curve curveThrough(std::initializer_list<CurvePoint> list) {
    const std::span points(list);
    const std::vector<double> tangents = tangentsAt(points);
    std::size_t span = 0;
    return makeCurve([&](int v) {
        if (v > points[span + 1].in)
            ++span;
        const CurvePoint from = points[span];
        const CurvePoint to = points[span + 1];
        const double width = to.in - from.in;
        const double t = (v - from.in) / width;
        const double bend = width * t * (1 - t) * ((1 - t) * tangents[span] - t * tangents[span + 1]);
        return static_cast<int>(std::lround(from.out + (to.out - from.out) * t * t * (3 - 2 * t) + bend));
    });
}

Curve levelsCurve(int inBlack, int inWhite, double gamma, int outBlack, int outWhite) {
    return makeCurve([=](int v) {
        const double level = static_cast<double>(std::clamp(v, inBlack, inWhite) - inBlack) / (inWhite - inBlack);
        return static_cast<int>(std::lround(outBlack + (outWhite - outBlack) * std::pow(level, 1 / gamma)));
    });
}

}  // namespace effects
