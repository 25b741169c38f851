#pragma once

// Each family of effects ends in a function that enters its ids into the dispatch tables.

#include "effects/core/Instance.h"

#include <array>

namespace effects {

/// A filter or a warp. A warp reads keptCopy(inst).
using ImageFunction = int (*)(AME_IMAGE& image, AME_INST& inst);
using MergeFunction = int (*)(AME_IMAGE& image, const AME_IMAGE& merge, AME_INST& inst);

/// The functions of one range of ids.
template <class Function, IdRange ids>
class FunctionMap {
public:
    void add(int id, Function function) { slots_.at(id - ids.first) = function; }
    void add(IdRange range, Function function) {
        for (int id = range.first; id <= range.last; ++id)
            add(id, function);
    }
    /// Null for an empty slot.
    Function operator[](int id) const { return ids.contains(id) ? slots_[id - ids.first] : nullptr; }

private:
    std::array<Function, ids.last - ids.first + 1> slots_{};
};

struct DispatchTables {
    FunctionMap<ImageFunction, kFilterIds> filterFunMap;
    FunctionMap<ImageFunction, kWarpIds> warpFunMap;
    FunctionMap<MergeFunction, kMergeIds> mergeFunMap;
};

void addBlackAndWhite(DispatchTables& tables);
void addBlends(DispatchTables& tables);
void addColorLooks(DispatchTables& tables);
void addColorSplash(DispatchTables& tables);
void addCurveLooks(DispatchTables& tables);
void addCurveTunes(DispatchTables& tables);
void addFilm(DispatchTables& tables);
void addFocusBlurs(DispatchTables& tables);
void addFrames(DispatchTables& tables);
void addGeometry(DispatchTables& tables);
void addHdrLooks(DispatchTables& tables);
void addJigsaws(DispatchTables& tables);
void addJitter(DispatchTables& tables);
void addLenses(DispatchTables& tables);
void addOilPaint(DispatchTables& tables);
void addPalettes(DispatchTables& tables);
void addPaperLooks(DispatchTables& tables);
void addParticles(DispatchTables& tables);
void addPointFilters(DispatchTables& tables);
void addPosters(DispatchTables& tables);
void addRainAndFire(DispatchTables& tables);
void addRelief(DispatchTables& tables);
void addSkinLooks(DispatchTables& tables);
void addStrokes(DispatchTables& tables);
void addTunes(DispatchTables& tables);
void addVignetteTunes(DispatchTables& tables);

/// Every family of the library.
inline constexpr void (*kFamilies[])(DispatchTables&) = {
    addBlackAndWhite, addBlends,    addColorLooks, addColorSplash, addCurveLooks,    addCurveTunes, addFilm,
    addFocusBlurs,    addFrames,    addGeometry,   addHdrLooks,    addJigsaws,       addJitter,     addLenses,
    addOilPaint,      addPalettes,  addPaperLooks, addParticles,   addPointFilters,  addPosters,    addRainAndFire,
    addRelief,        addSkinLooks, addStrokes,    addTunes,       addVignetteTunes,
};

}  // namespace effects
