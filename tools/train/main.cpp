#include "Evaluation.h"
#include "Training.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>

namespace {

using namespace train;

constexpr std::string_view kUsage = R"(Usage:
  glimmora-train train FOLDER OUT [faces|smiles]   write faces.bin and smiles.bin, or one of them, to OUT
  glimmora-train evaluate FOLDER [SET]             judge the built-in models on all photographs, or on one
                                                   set of them
FOLDER holds labels.csv (file,smile,yaw,pitch,roll) and the photographs in files/.
SET is one of
  tuning     the two in fifteen that set thresholds
  held-out   the fifth that training never sees: checking and untouched together
  checking   the half of the held-out fifth on which changes to the recipes may be judged
  untouched  the other half, sealed: judge only finished models on it, and never choose by it
)";

const std::map<std::string, Use, std::less<>> kSets{
    {"tuning", Use::Tuning}, {"held-out", Use::HeldOut}, {"checking", Use::Checking}, {"untouched", Use::Untouched}};

void save(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

/// What is not trained is taken from the built-in models.
void trainModels(const Photos& photos, const std::filesystem::path& out, bool faces, bool smiles) {
    std::filesystem::create_directories(out);
    const Photos tuning = photosFor(Use::Tuning, photos);
    const Material material{marked(photosFor(Use::Learning, photos)), marked(tuning),
                            loadScenery(GLIMMORA_PHOTOGRAPHS)};
    std::clog << "Marked " << material.learning.size() << " faces to learn from and " << material.tuning.size()
              << " to tune on\n";

    face::Models models = face::Models::builtIn();
    if (faces) {
        models.faces = trainFaces(material);
        save(serialised(models.faces), out / "faces.bin");
    }
    if (smiles) {
        models.smiles = trainSmiles(material, models.faces);
        save(serialised(models.smiles), out / "smiles.bin");
    }
    std::clog << "On the tuning photographs:\n" << evaluate(tuning, models);
}

/// False when the words are not understood.
bool run(const std::vector<std::string>& words) {
    const auto isCommand = [&](std::string_view name, std::size_t operands, const auto& choices) {
        const bool chooses = words.size() == operands + 2 && choices.contains(words.back());
        return (chooses || words.size() == operands + 1) && words[0] == name;
    };
    if (isCommand("evaluate", 1, kSets)) {
        const Photos photos = loadPhotos(words[1]);
        const Photos chosen = words.size() == 2 ? photos : photosFor(kSets.find(words[2])->second, photos);
        std::clog << chosen.size() << " photographs\n";
        std::cout << evaluate(chosen, face::Models::builtIn());
        return true;
    }
    if (isCommand("train", 2, std::set<std::string, std::less<>>{"faces", "smiles"})) {
        const bool both = words.size() == 3;
        trainModels(loadPhotos(words[1]), words[2], both || words[3] == "faces", both || words[3] == "smiles");
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) try {
    if (run({argv + 1, argv + argc}))
        return 0;
    std::cerr << kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "glimmora-train: " << error.what() << '\n';
    return 1;
}
