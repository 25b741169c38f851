#pragma once

#include <span>
#include <string_view>

namespace effects {

struct EffectName {
    int id;
    std::string_view name;
    std::string_view mergeImage;  ///< The bundle picture that a merge needs; empty for all others.
};

/// The name of the effect's merge picture; empty when it has none.
std::string_view mergeImageName(int id);

}  // namespace effects

/// Not every id has a row. Where one has two, the first counts.
extern const std::span<const effects::EffectName> eMaps;
