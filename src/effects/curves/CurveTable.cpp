// The control points of every curve, for the CPU looks and the shaders alike.

#include "effects/curves/Curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace effects {
namespace {

/// Half a sine wave, a little steeper than would reach from black to white.
int sineContrast(int v) {
    const double turns = std::clamp(1.025 * (v - 128) / 256, -0.5, 0.5);
    return std::min(255, static_cast<int>(128 + 128 * std::sin(turns * std::numbers::pi)));
}

/// The curve with these values at 0, 64, 128, 192 and 255.
Curve quarters(int black, int shadow, int middle, int light, int white) {
    return curveThrough({{0, black}, {64, shadow}, {128, middle}, {192, light}, {255, white}});
}

}  // namespace

std::span<const NamedCurve> allCurves() {
    static const NamedCurve curves[] = {
        {"g_FuncMap_DarkforComic", curveThrough({{0, 0}, {56, 0}, {64, 21}, {128, 118}, {190, 255}, {255, 255}})},
        {"g_FuncMap_Exposure", quarters(60, 192, 224, 243, 255)},
        {"g_FuncMap_ExposureforComic", quarters(0, 162, 188, 212, 225)},
        {"g_FuncMap_FreshExposure", quarters(0, 145, 207, 238, 255)},
        {"g_FuncMap_Fuzzy", quarters(0, 97, 175, 223, 255)},
        {"g_FuncMap_Levels_0_235_1_10_196", levelsCurve(0, 235, 1, 10, 196)},
        {"g_FuncMap_Levels_0_242_1p09_1_216", levelsCurve(0, 242, 1.09, 1, 216)},
        {"g_FuncMap_Levels_0_255_1_120_250", levelsCurve(0, 255, 1, 120, 250)},
        {"g_FuncMap_Levels_0_255_1_12_185", levelsCurve(0, 255, 1, 12, 185)},
        {"g_FuncMap_Levels_0_255_1_50_240", levelsCurve(0, 255, 1, 50, 240)},
        {"g_FuncMap_Levels_1_206_1p05_27_207", levelsCurve(1, 206, 1.05, 27, 207)},
        {"g_FuncMap_NightView", quarters(0, 19, 84, 165, 255)},
        {"g_FuncMap_WhiteAdjust", quarters(0, 97, 175, 223, 255)},
        {"g_TuneMap_BackyardB", quarters(5, 36, 86, 142, 236)},
        {"g_TuneMap_BackyardG", quarters(15, 44, 94, 153, 251)},
        {"g_TuneMap_BackyardR", quarters(16, 57, 106, 162, 254)},
        {"g_TuneMap_BeachCurveB", quarters(53, 82, 126, 169, 199)},
        {"g_TuneMap_BeachCurveG", quarters(0, 63, 144, 214, 255)},
        {"g_TuneMap_BeachCurveR", quarters(0, 30, 155, 236, 255)},
        {"g_TuneMap_BlueTearB", quarters(34, 128, 195, 234, 252)},
        {"g_TuneMap_BlueTearG", quarters(5, 88, 171, 224, 253)},
        {"g_TuneMap_BlueTearR", quarters(0, 68, 155, 217, 253)},
        {"g_TuneMap_CinnamonBlue", quarters(114, 114, 128, 204, 253)},
        {"g_TuneMap_CinnamonGreen", quarters(0, 52, 128, 204, 236)},
        {"g_TuneMap_CinnamonRed", quarters(0, 52, 128, 186, 187)},
        {"g_TuneMap_CongDeBlue", quarters(0, 46, 134, 214, 255)},
        {"g_TuneMap_CongDeGreen", quarters(0, 48, 138, 216, 255)},
        {"g_TuneMap_CongDeRed", quarters(0, 44, 142, 222, 255)},
        {"g_TuneMap_CrossBlue", quarters(60, 97, 148, 186, 209)},
        {"g_TuneMap_CrossGreen", quarters(0, 88, 184, 236, 255)},
        {"g_TuneMap_CrossRed", quarters(0, 51, 194, 254, 255)},
        {"g_TuneMap_CuShanBlue", quarters(44, 104, 164, 214, 250)},
        {"g_TuneMap_CuShanGreen", quarters(18, 80, 150, 210, 250)},
        {"g_TuneMap_CuShanRed", quarters(6, 50, 124, 196, 244)},
        {"g_TuneMap_CuprivaBlue", quarters(67, 68, 122, 212, 255)},
        {"g_TuneMap_CuprivaGreen", quarters(49, 49, 134, 218, 255)},
        {"g_TuneMap_CuprivaRed", quarters(26, 42, 134, 217, 255)},
        {"g_TuneMap_CyanBlue", quarters(0, 45, 94, 153, 254)},
        {"g_TuneMap_CyanGreen", quarters(0, 77, 134, 193, 255)},
        {"g_TuneMap_CyanRed", quarters(0, 31, 56, 199, 255)},
        {"g_TuneMap_DanGuiBlue", quarters(42, 66, 108, 152, 186)},
        {"g_TuneMap_DanGuiGreen", quarters(30, 80, 146, 202, 234)},
        {"g_TuneMap_DanGuiRed", quarters(38, 92, 160, 214, 244)},
        {"g_TuneMap_FreshnessBlue", quarters(153, 174, 204, 235, 255)},
        {"g_TuneMap_FreshnessGreen", quarters(51, 93, 153, 214, 255)},
        {"g_TuneMap_FreshnessRed", quarters(2, 54, 129, 204, 255)},
        {"g_TuneMap_GloamingB", quarters(54, 102, 145, 184, 221)},
        {"g_TuneMap_GloamingG", quarters(0, 74, 142, 201, 255)},
        {"g_TuneMap_GloamingR", quarters(0, 92, 166, 215, 255)},
        {"g_TuneMap_GreenVintageB", quarters(24, 50, 88, 140, 208)},
        {"g_TuneMap_GreenVintageG", quarters(20, 62, 118, 180, 248)},
        {"g_TuneMap_GreenVintageR", quarters(6, 38, 92, 160, 240)},
        {"g_TuneMap_HongTianBlue", quarters(12, 83, 146, 203, 245)},
        {"g_TuneMap_HongTianGreen", quarters(0, 63, 158, 210, 248)},
        {"g_TuneMap_HongTianRed", quarters(18, 103, 188, 228, 254)},
        {"g_TuneMap_HuTangBlue", quarters(12, 54, 118, 182, 228)},
        {"g_TuneMap_HuTangGreen", quarters(14, 88, 162, 218, 255)},
        {"g_TuneMap_HuTangRed", quarters(0, 54, 130, 202, 248)},
        {"g_TuneMap_JapanLomoB", quarters(105, 151, 218, 254, 255)},
        {"g_TuneMap_JapanLomoG", quarters(25, 101, 174, 228, 249)},
        {"g_TuneMap_JapanLomoR", quarters(25, 90, 178, 224, 235)},
        {"g_TuneMap_JianChongBlue", quarters(62, 62, 134, 192, 217)},
        {"g_TuneMap_JianChongGreen", quarters(1, 69, 172, 227, 254)},
        {"g_TuneMap_JianChongRed", quarters(104, 151, 208, 236, 254)},
        {"g_TuneMap_JingPingBlue", quarters(97, 126, 154, 169, 173)},
        {"g_TuneMap_JingPingGreen", quarters(14, 80, 156, 214, 246)},
        {"g_TuneMap_JingPingRed", quarters(6, 72, 160, 226, 255)},
        {"g_TuneMap_LianTai", quarters(0, 39, 191, 247, 254)},
        {"g_TuneMap_MovieLomoB", quarters(0, 41, 86, 175, 229)},
        {"g_TuneMap_MovieLomoG", quarters(0, 59, 121, 191, 250)},
        {"g_TuneMap_MovieLomoR", quarters(0, 76, 161, 211, 255)},
        {"g_TuneMap_Old7OSBlue", levelsCurve(0, 255, 1, 0, 220)},
        {"g_TuneMap_Old7OSGreen", quarters(11, 67, 124, 180, 226)},
        {"g_TuneMap_Old7OSRed", levelsCurve(0, 255, 1, 25, 236)},
        {"g_TuneMap_OldSienaBlue", quarters(0, 48, 95, 143, 190)},
        {"g_TuneMap_OldSienaGreen", quarters(0, 54, 108, 162, 215)},
        {"g_TuneMap_PhotoOldB", quarters(68, 78, 124, 162, 220)},
        {"g_TuneMap_PhotoOldG", quarters(49, 58, 144, 215, 253)},
        {"g_TuneMap_PhotoOldR", quarters(26, 30, 161, 246, 255)},
        {"g_TuneMap_PurpleLomoBlue", quarters(104, 149, 192, 219, 232)},
        {"g_TuneMap_PurpleLomoGreen", quarters(20, 55, 175, 220, 235)},
        {"g_TuneMap_PurpleLomoRed", quarters(35, 90, 178, 216, 235)},
        {"g_TuneMap_PurpleLoveB", quarters(0, 81, 176, 232, 255)},
        {"g_TuneMap_PurpleLoveG", quarters(0, 0, 134, 220, 255)},
        {"g_TuneMap_PurpleLoveR", quarters(0, 39, 140, 222, 255)},
        {"g_TuneMap_RetroBlue", quarters(57, 96, 135, 164, 192)},
        {"g_TuneMap_RetroGreen", quarters(21, 78, 131, 189, 243)},
        {"g_TuneMap_RetroRed", quarters(0, 60, 146, 220, 255)},
        {"g_TuneMap_VintageBlue", quarters(0, 104, 156, 167, 201)},
        {"g_TuneMap_VintageGreen", quarters(0, 102, 167, 217, 227)},
        {"g_TuneMap_VintageRed", quarters(0, 129, 202, 252, 255)},
        {"g_TuneMap_VioletB", quarters(0, 53, 206, 249, 255)},
        {"g_TuneMap_VioletG", quarters(0, 18, 151, 227, 255)},
        {"g_TuneMap_VioletR", quarters(0, 41, 161, 237, 255)},
        {"g_TuneMap_XProBlue", quarters(0, 83, 175, 233, 254)},
        {"g_TuneMap_XProGreen", quarters(0, 0, 134, 220, 254)},
        {"g_TuneMap_XProRed", quarters(0, 39, 141, 222, 254)},
        {"g_TuneMap_YaXiBlue", quarters(25, 67, 118, 172, 226)},
        {"g_TuneMap_YaXiGreen_Red", quarters(0, 13, 104, 224, 254)},
        {"g_TuneMap_YangFangBlue", quarters(10, 46, 102, 164, 212)},
        {"g_TuneMap_YangFangGreen", quarters(4, 60, 130, 194, 240)},
        {"g_TuneMap_YangFangRed", quarters(22, 98, 174, 226, 255)},
        {"g_FuncMap_YellowPoster", curveThrough({{0, 0}, {64, 69}, {128, 186}, {192, 248}, {224, 255}, {255, 255}})},
        {"g_TuneMap_YellowPosterB", quarters(0, 1, 72, 215, 215)},
        {"g_TuneMap_YellowPosterG", quarters(0, 124, 205, 244, 244)},
        {"g_TuneMap_YellowPosterR", quarters(0, 246, 255, 251, 251)},
        {"g_TuneMap_ZhouTianBlue", quarters(69, 69, 92, 114, 122)},
        {"g_TuneMap_ZhouTianGreen", quarters(20, 94, 172, 218, 240)},
        {"g_TuneMap_ZhouTianRed", quarters(43, 132, 210, 243, 254)},

        // Only shaders use these.
        {"SinContrastTable", makeCurve(sineContrast)},
        {"VintageBottomB", quarters(48, 80, 122, 168, 200)},
        {"VintageBottomG", quarters(22, 74, 142, 202, 236)},
        {"VintageBottomR", quarters(36, 94, 168, 222, 250)},
    };
    return curves;
}

}  // namespace effects
