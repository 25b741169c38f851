#include "vision/face/Models.h"

#include <bit>
#include <cstring>
#include <type_traits>

// A model file is a run of tables, each a 32-bit count followed by its records as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace face {
namespace {

constexpr std::uint8_t kFaceBytes[] = {
#include "faces.inc"
};
constexpr std::uint8_t kSmileBytes[] = {
#include "smiles.inc"
};

void forEachTable(PatternModel& model, auto visit) {
    visit(model.features);
    visit(model.stages);
}

void forEachTable(HaarModel& model, auto visit) {
    visit(model.features);
    visit(model.bins);
    visit(model.stages);
}

void forEachTable(FaceModels& models, auto visit) {
    forEachTable(models.MD_Haar, visit);
    for (PatternModel* model : {&models.MD_QKLBP, &models.MD_LBP, &models.MD_MLBP, &models.MD_MLLBP, &models.MD_MRLBP})
        forEachTable(*model, visit);
}

void forEachTable(SmileModels& models, auto visit) {
    forEachTable(models.MD_SDHaar, visit);
    forEachTable(models.MD_SDBHL, visit);
    forEachTable(models.MD_SDSHL, visit);
}

template <class Group>
Group read(std::span<const std::uint8_t> bytes) {
    const auto take = [&](void* to, std::size_t size) {
        std::memcpy(to, bytes.data(), size);
        bytes = bytes.subspan(size);
    };
    Group group;
    forEachTable(group, [&]<class Record>(std::vector<Record>& table) {
        std::uint32_t count = 0;
        take(&count, sizeof count);
        table.resize(count);
        take(table.data(), count * sizeof(Record));
    });
    return group;
}

std::vector<std::uint8_t> write(auto group) {
    std::vector<std::uint8_t> bytes;
    const auto put = [&](const void* from, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(from);
        bytes.insert(bytes.end(), first, first + size);
    };
    forEachTable(group, [&]<class Record>(const std::vector<Record>& table) {
        static_assert(std::has_unique_object_representations_v<Record>, "padding would make the file vary");
        const auto count = static_cast<std::uint32_t>(table.size());
        put(&count, sizeof count);
        put(table.data(), count * sizeof(Record));
    });
    return bytes;
}

}  // namespace

const Models& Models::builtIn() {
    static const Models models{read<FaceModels>(kFaceBytes), read<SmileModels>(kSmileBytes)};
    return models;
}

std::vector<std::uint8_t> serialised(const FaceModels& models) {
    return write(models);
}

std::vector<std::uint8_t> serialised(const SmileModels& models) {
    return write(models);
}

}  // namespace face
