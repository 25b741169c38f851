#include "library/MediaImport.h"

#include "library/MediaProbe.h"
#include "library/RVAPVInfo.h"
#include "library/RVDBMgr.h"

#include <QDirIterator>

namespace library {
namespace {

struct Candidate {
    QString fileName;
    MediaType type;
    Provenance provenance;
};

std::optional<Candidate> candidateFor(const QString& path) {
    const QString fileName = QDir(mediaPath()).relativeFilePath(path);
    const auto type = typeOfFileName(fileName);
    if (!type || fileName.startsWith("../") || !QFileInfo(path).isFile() || RVAPVInfo::apvInfoWithFileName(fileName))
        return std::nullopt;
    return Candidate{fileName, *type, provenanceOf(path, *type)};
}

void store(const Candidate& candidate) {
    RVAPVInfo record;
    record.setType(candidate.type);
    record.setFileName(candidate.fileName);
    record.setCreatedTime(candidate.provenance.created);
    record.setCoordinate2D(candidate.provenance.coordinate);
    record.setAttachedEffectIDs(candidate.provenance.effectIDs);
    if (!record.describeFile())
        record.setThumbnailData(thumbnailDataOf(placeholderThumbnail()));

    // Another thread may have listed the file while it was being read, or a deletion, which removes files under this
    // lock, may have removed it.
    const auto database = RVDBMgr::instance().lockDB();
    if (QFileInfo(mediaPath(candidate.fileName)).isFile() && !RVAPVInfo::apvInfoWithFileName(candidate.fileName))
        record.saveToDB();
}

}  // namespace

void importFile(const QString& path) {
    if (const auto candidate = candidateFor(path))
        store(*candidate);
}

void importUnlistedFiles(const std::stop_token& stop) {
    std::vector<Candidate> candidates;
    for (QDirIterator files(mediaPath(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (stop.stop_requested())
            return;
        if (auto candidate = candidateFor(files.next()))
            candidates.push_back(std::move(*candidate));
    }
    // Tags give whole seconds only. Within one, the length goes first so that IMG_9 comes before IMG_10.
    std::ranges::sort(candidates, {}, [](const Candidate& candidate) {
        return std::tuple(candidate.provenance.created.toSecsSinceEpoch(), candidate.fileName.size(),
                          candidate.fileName);
    });
    for (const Candidate& candidate : candidates) {
        if (stop.stop_requested())
            return;
        store(candidate);
    }
}

}  // namespace library
