#include "render/looks/Look.h"

#include "effects/curves/Curves.h"
#include "effects/splash/ColorSplash.h"
#include "platform/gl/Texture.h"
#include "render/looks/Deformation.h"
#include "render/looks/Palettes.h"

#include <QString>

#include <map>

namespace render {
namespace {

using namespace uniform;
using effects::chained;
using effects::Curve;
using Uniforms = std::vector<Uniform>;
using Looks = std::map<QString, Look>;

Uniforms operator+(Uniforms first, const Uniforms& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Uniform table(std::string_view name) {
    return curve(effects::curve(name));
}

effects::ChannelCurves tuneMaps(const std::string& family) {
    return effects::channelCurves("g_TuneMap_" + family);
}

Uniforms blueGreenRed(const effects::ChannelCurves& curves) {
    return {curve(curves.b), curve(curves.g), curve(curves.r)};
}

Uniforms blueGreenRed(const std::string& family) {
    return blueGreenRed(tuneMaps(family));
}

Uniforms redGreenBlue(const std::string& family) {
    const auto curves = tuneMaps(family);
    return {curve(curves.r), curve(curves.g), curve(curves.b)};
}

/// A 256 x 1 texture that holds three curves in its r, g and b.
std::function<Textures(QSize)> curveTexture(const Curve& r, const Curve& g, const Curve& b, int alpha) {
    std::vector<uint8_t> texels;
    for (size_t i = 0; i < r.size(); ++i) {
        for (const int value : {r[i], g[i], b[i], alpha})
            texels.push_back(static_cast<uint8_t>(value));
    }
    return [texels](QSize) {
        auto texture = std::make_shared<gl::Texture>(texels.data(), gl::PixelFormat::RGBA8888, QSize(256, 1));
        texture->setAliasTexParameters();
        return Textures{texture};
    };
}

void addEach(Looks& looks, std::initializer_list<const char*> names, const Uniforms& uniforms) {
    for (const char* name : names)
        looks[name] = {uniforms};
}

enum class Blend { None, Overlay, Multiply, Screen };
constexpr int kFullStrength = 256;

/// Curves, if there are any, and then the look's picture blended over the result at a strength in 256ths.
Look tune(const std::optional<Uniforms>& curves, Blend blend = Blend::None, int strength = kFullStrength) {
    const bool partial = strength != kFullStrength;
    const Ints switches{
        curves.has_value(),    blend == Blend::Overlay, blend == Blend::Multiply, blend == Blend::Screen, partial,
        partial ? strength : 0};
    return {curves.value_or(Uniforms(3, unused())) + Uniforms{constant(switches), flipFlag()}};
}

Look vignetteTune(const std::optional<Uniforms>& curves, std::vector<float> settings) {
    return {curves.value_or(Uniforms(3, unused())) +
            Uniforms{constant(Floats{1, std::move(settings)}), scaleToCenter(), imgWidthHeight()}};
}

Looks colorTuneLooks() {
    const Uniform yaXi = table("g_TuneMap_YaXiGreen_Red");
    const Uniforms beach = blueGreenRed("BeachCurve");
    return {
        {"JapaneseLomo", tune(blueGreenRed("PurpleLomo"))},
        {"Cupriva", tune(blueGreenRed("Cupriva"))},
        {"BlueTears", tune(blueGreenRed("BlueTear"))},
        {"PurpleLove", tune(blueGreenRed("PurpleLove"))},
        {"Nevada", tune(Uniforms{table("g_TuneMap_YaXiBlue"), yaXi, yaXi}, Blend::Overlay, 154)},
        {"Florida", tune(Uniforms(3, table("g_TuneMap_LianTai")), Blend::Overlay, 64)},
        {"September", tune(blueGreenRed("HongTian"), Blend::Overlay)},
        {"Sunset", tune(blueGreenRed("HongTian"), Blend::Multiply, 154)},
        {"Romantic", tune(blueGreenRed("JianChong"), Blend::Overlay)},
        {"Arizona", tune(blueGreenRed("YangFang"), Blend::Overlay)},
        {"Vivid", tune(blueGreenRed("CongDe"), Blend::Overlay, 128)},
        {"Texas", tune(blueGreenRed("DanGui"), Blend::Overlay)},
        {"Blossom", tune(std::nullopt, Blend::Screen, 192)},
        {"Holiday", tune(blueGreenRed("JingPing"))},
        {"Minnesota", tune(blueGreenRed("CuShan"))},
        {"Garden", tune(blueGreenRed("HuTang"), Blend::Overlay, 128)},
        {"Sunflower", tune(blueGreenRed("ZhouTian"))},
        {"Aegean", vignetteTune(beach, {1, 0.6F, 0.1F, 0, 1, 0.1F, 0.1F, 0, 0, 0, 0, 0})},
        {"Tramwell", vignetteTune(std::nullopt, {1, 0.8F, 0.3F, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
        {"Western",
         vignetteTune(std::nullopt, {1, 0.6F, 0.1F, 0, 1, 0.259882361F, 0.197215691F, 0.0055294116F, 0.7F, 0, 0, 0})},
        {"Beach", vignetteTune(beach, {1, 1, 0.1F, 0, 1, 0.0890196115F, 0.0470588244F, 0.0662745088F, 0, 1, 0, 0})},
    };
}

Uniforms yellowPosterCurves() {
    const Curve& contrast = effects::curve("g_FuncMap_YellowPoster");
    const auto colors = tuneMaps("YellowPoster");
    return {curve(chained(contrast, colors.r)), curve(chained(contrast, colors.g)), curve(chained(contrast, colors.b))};
}

Looks curveAndPaletteLooks() {
    const auto cross = tuneMaps("Cross");
    return {
        {"CrossProcess", {blueGreenRed(cross)}},
        {"SweetParis", {blueGreenRed("MovieLomo")}},
        {"Japanese", {blueGreenRed("JapanLomo")}},
        {"LomoCyan", {blueGreenRed("Cyan")}},
        {"FourSeason", {blueGreenRed("Cyan") + Uniforms{flipFlag()}, curveTexture(cross.b, cross.g, cross.r, 0)}},
        {"WW2", {{table("SinContrastTable")}}},
        {"Childhood", {{table("SinContrastTable")}}},
        {"YellowPoster", {yellowPosterCurves()}},
        {"Whitening", {{table("g_FuncMap_WhiteAdjust")}}},
        {"Gloaming", {redGreenBlue("Gloaming")}},
        {"Vintage", {redGreenBlue("Vintage") + Uniforms{flipFlag()}}},
        {"Cartoon", {{constant(ColorCartoon())}, [](QSize) { return createCartoonIndexTexture(); }}},
        {"TCVGA", {{constant(ColorTCVGA())}}},
    };
}

Look deform(Deformation deformation, const Uniforms& more = {}) {
    return {Uniforms{imgWidthHeight(), scaleToCenter(), centerLocation()} + more + Uniforms{firstTextureSize()},
            [deformation](QSize picture) { return createDisplacementTextures(deformation, picture); }};
}

Looks deformationLooks() {
    return {
        {"BigFace", deform(Deformation::BigFace)},
        {"SuperChin", deform(Deformation::SuperChin)},
        {"Whirl", deform(Deformation::Whirl)},
        {"Tunnel", deform(Deformation::Tunnel, {radiusRatio()})},
        {"Fisheye", {{imgWidthHeight(), radiusRatio()}}},
    };
}

Looks blendLooks() {
    Looks looks{
        {"Love", {{flipFlag(), phoneDirection()}}},
        {"Ochrelle", {{radiusRatio(), imgWidthHeight(), flipFlag()}}},
        {"Memory", {blueGreenRed(effects::channelCurves("VintageBottom")) + Uniforms{flipFlag()}}},
    };
    addEach(looks,
            {"BlueExplosion", "BurntPaper", "Landscape", "CrumpledPaper", "RustedMetal", "Starlight", "ShineB",
             "D_Lightning", "S_Lightning", "BubbleB", "Poster", "Charcoal", "ExplosionPlus", "ColorFense"},
            {flipFlag()});
    return looks;
}

Uniform keptHues() {
    Floats degrees;
    for (const auto& [low, high] : g_KeepColor_Region)
        degrees.values.insert(degrees.values.end(), {static_cast<float>(low), static_cast<float>(high)});
    return constant(degrees);
}

Uniform removedHueReaches() {
    return constant(Floats{1, {std::begin(g_remove_region_len_half), std::end(g_remove_region_len_half)}});
}

Looks filterLooks() {
    Looks looks{
        {"Exposure", {{table("g_FuncMap_Exposure")}}},
        {"Halftone", {{constant(Floats{2, {480, 320}}), constant(Floats{1, {4}}), scaleToCenter(), flipFlag()}}},
        {"Splash", {{imgWidthHeight()}}},
        {"HorizontalGuassian", {{texelWidth()}}},
        {"FocusColor", {{radiusRatio(), imgWidthHeight(), centerLocation(), flipFlag()}}},
        // These two code names are crossed: the first keeps the picked colour, and the second removes it.
        {"RemoveColor", {{keptHues(), decolorColorID()}}},
        {"KeepColor", {{removedHueReaches(), decolorColor(), decolorColorID()}}},
    };
    addEach(looks, {"JigsawA", "JigsawB", "JigsawC", "JigsawD", "JigsawE", "JigsawF"}, {flipFlag()});
    addEach(looks, {"RichColor", "TuneContrast", "TuneLuminance", "TuneSaturation"}, {scalar()});
    addEach(looks, {"VignetteRadius", "VignetteSin"}, {radiusRatio(), imgWidthHeight()});
    addEach(looks, {"Rainbow", "Rainbow2"}, {scaleToCenter()});
    return looks;
}

Looks filmLooks() {
    const auto levels = [](const std::string& numbers) { return effects::curve("g_FuncMap_Levels_" + numbers); };
    return {
        {"OldPhoto",
         {{curve(levels("1_206_1p05_27_207")), noisePhase()},
          curveTexture(levels("0_242_1p09_1_216"), levels("0_235_1_10_196"), levels("0_255_1_12_185"), 255)}},
        {"OldMovie", {{curve(levels("0_255_1_50_240")), curve(levels("0_255_1_120_250")), scratchLines(2, 2)}}},
        {"Siena",
         {{table("g_TuneMap_OldSienaBlue"), table("g_TuneMap_OldSienaGreen"), table("g_TuneMap_Old7OSRed"),
           scratchLines(3, 3)}}},
        {"70s", {blueGreenRed("Old7OS") + Uniforms{scratchLines(3, 3)}}},
        {"1920Movie", {{scratchLines(2, 1)}}},
        {"XPRO", {blueGreenRed("XPro") + Uniforms{scratchLines(3, 2)}}},
    };
}

Looks neighbourhoodLooks() {
    const Uniform window = nXnOffset(3, 1);
    const Uniforms gaussian{gaussianOffsets(9, 1), gaussianWeights(9)};
    const Uniforms card{window, phoneDirection(), flipFlag()};
    const Curve& dark = effects::curve("g_FuncMap_DarkforComic");
    const Curve& exposure = effects::curve("g_FuncMap_ExposureforComic");
    Looks looks{
        {"Comic", {{window, curve(chained(dark, exposure))}}},
        {"Frescane", {{window, flipFlag()}}},
        {"NeonLight", {{nXnOffset(5, 1)}}},
        {"OldFrame", {{nXnOffset(3, 2), flipFlag()}}},
        {"X_SketchA", {card}},
        {"X_SketchB", {card}},
        {"PiP", {card + Uniforms{curve(exposure), curve(dark)}}},
        {"TuneSharpness", {{window, scalar()}}},
        {"Bottle", {{scaleToCenter(), window}}},
        {"GaussianBlur", {gaussian}},
        {"GreenVintage", {gaussian + blueGreenRed("GreenVintage") + Uniforms{flipFlag()}}},
    };
    addEach(looks, {"Emboss", "Neon", "TaholeB", "Tahole", "Sketch", "SketchB", "RicePaper", "Crayon", "Wash"},
            {window});
    return looks;
}

}  // namespace

const Look& lookNamed(const QString& name) {
    static const Looks looks = [] {
        Looks all;
        for (const auto family : {colorTuneLooks, curveAndPaletteLooks, deformationLooks, blendLooks, filterLooks,
                                  filmLooks, neighbourhoodLooks})
            all.merge(family());
        return all;
    }();
    static const Look plain;
    const auto found = looks.find(name);
    return found == looks.end() ? plain : found->second;
}

}  // namespace render
