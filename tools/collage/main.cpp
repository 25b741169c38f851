#include "Layouts.h"
#include "collage/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/PropertyList.h"
#include "platform/base/Text.h"

#include <QRegularExpression>

#include <iostream>

namespace choices {
namespace {

using base::format;

constexpr int kMostPhotos = 8;
constexpr double kIconSide = 72;
/// The colour of an icon's shapes, at rest and chosen.
const QString kInk = QStringLiteral("{muted|accent}");

QString boxOf(const QRectF& rect) {
    return format("box=%.2f,%.2f,%.2f,%.2f", rect.x(), rect.y(), rect.width(), rect.height());
}

/// Centred in an icon.
QRectF iconArea(QSizeF shape, double side) {
    QRectF area({}, shape.scaled(side, side, Qt::KeepAspectRatio));
    area.moveCenter({kIconSide / 2, kIconSide / 2});
    return area;
}

QString onAllEdges(const QString& shapes) {
    QString all;
    for (int degrees = 0; degrees < 360; degrees += 90)
        all += format("<g transform='rotate(%d 80 80)'>%@</g>", degrees, shapes);
    return all;
}

/// Turns the lines of the description into the entries of the resource list and the manifest of their pictures.
class Catalog {
public:
    void add(const QString& line) {
        using Reader = void (Catalog::*)(const QString& first, const QString& rest);
        static const std::map<QString, Reader> kReaders{
            {"layout", &Catalog::addLayout},     {"free", &Catalog::addFreeLayouts},
            {"size", &Catalog::addSize},         {"frame", &Catalog::addFrame},
            {"color", &Catalog::addColor},       {"pattern", &Catalog::addPattern},
            {"backdrop", &Catalog::addBackdrop}, {"combination", &Catalog::addCombination}};
        const auto reader = kReaders.find(line.section(' ', 0, 0));
        if (reader == kReaders.end())
            throw Error("There is no such kind of line");
        (this->*reader->second)(line.section(' ', 1, 1), line.section(' ', 2));
    }

    QVariantMap list() const {
        QVariantMap root;
        for (const auto& [key, entries] : lists_)
            root[key] = entries;
        root["Layouts"] = QVariantList(layouts_.begin(), layouts_.end());
        root["FreeLayouts"] = QVariantList(freeLayouts_.begin(), freeLayouts_.end());
        return root;
    }

    QByteArray manifest() const { return manifest_.join('\n').toUtf8() + '\n'; }

private:
    void addLayout(const QString& first, const QString& rest) {
        const std::vector<QRectF> cells = cellsOf((first + ' ' + rest).trimmed());
        const QRectF area = iconArea(kFreeArea, 64);
        QVariantList grids;
        QStringList layers;
        for (const QRectF& cell : cells) {
            grids << base::toText(cell);
            const QRectF box = QTransform::fromScale(area.width(), area.height()).mapRect(cell);
            layers << format("panel %@ radius=2 %@", kInk,
                             boxOf(box.translated(area.topLeft()).adjusted(1, 1, -1, -1)));
        }
        QVariantList edges;
        for (const RVStitchLayoutEditHandler& edge : edgesOf(cells))
            edges << edge.toDict();
        append(layouts_.at(cells.size() - 1), layers.join(" + "), {{"grids", grids}, {"editHandlers", edges}});
    }

    void addFreeLayouts(const QString& arrangement, const QString& tilt) {
        const QRectF area = iconArea(kFreeArea, 64);
        const double scale = area.width() / kFreeArea.width();
        for (int count = 1; count <= kMostPhotos; ++count) {
            QVariantList grids;
            QString layers = "panel pressed radius=3 " + boxOf(area);
            for (const RVStitchFreeLayoutGrid& slot : slotsOf(arrangement, count, tilt.toDouble())) {
                grids << format("%@|%f", base::toText(QRectF(slot.pos, slot.size)), slot.angle);
                QRectF box({}, collage::freeCellSize({4, 3}, slot.size) * scale);
                box.moveCenter(area.topLeft() + slot.pos * scale);
                layers += format(" + panel %@ radius=1 stroke=pressed width=0.75 %@ rotate=%.1f", kInk, boxOf(box),
                                 slot.angle * 180);
            }
            append(freeLayouts_[count - 1], layers, {{"grids", grids}});
        }
    }

    void addSize(const QString& pixels, const QString& label) {
        const QSizeF size(pixels.section('x', 0, 0).toInt(), pixels.section('x', 1).toInt());
        append(lists_["Sizes"],
               format("panel clear stroke=%1$@ width=2 radius=4 %2$@ + text \"%3$@\" %1$@ font=12", kInk,
                      boxOf(iconArea(size, 60)), label),
               {{"size", base::toText(size)}});
    }

    void addFrame(const QString& name, const QString& shapes) {
        const auto edges = QRegularExpression(R"(^%edges\((.*)\)$)").match(shapes);
        const QString holes = edges.hasMatch() ? onAllEdges(edges.captured(1)) : shapes;
        const QString cut = holes.isEmpty() ? "" : format(" + svg \"%@\" view=160 blend=erase", holes);
        frames_ << name;
        append(lists_["Frames"], format("fill paper%@ + fill pressed inset=22%%", cut),
               {{"image", picture("collageFrame_" + name + ".png", "160 scale=1", "fill white" + cut)}});
    }

    void addColor(const QString& name, const QString& code) {
        const QColor color(code);
        colors_ << name;
        append(lists_["Colors"], format("panel %@ radius=5 stroke=white/14 width=1", code),
               {{"color", format("{%d,%d,%d}", color.red(), color.green(), color.blue())}});
    }

    void addPattern(const QString& name, const QString& layers) {
        patterns_ << name;
        append(lists_["Patterns"], layers, {{"image", picture("collagePattern_" + name + ".png", "96", layers)}});
    }

    void addBackdrop(const QString& first, const QString& rest) {
        QVariantList& backdrops = lists_["PuzzleBGs"];
        const QString layers = first + ' ' + rest;
        const QString name = picture(format("FreePuzzle_%d.jpg", backdrops.size()), "720x960 scale=1", layers);
        append(backdrops, layers + " + panel white radius=7 blend=mask", {{"image", name}});
    }

    void addCombination(const QString& frame, const QString& fill) {
        const auto idOf = [](const QStringList& names, const QString& name) {
            return names.contains(name) ? int(names.indexOf(name)) : kNotFound;
        };
        if (!frames_.contains(frame) || patterns_.contains(fill) == colors_.contains(fill))
            throw Error("It needs a frame, and either a pattern or a colour");
        QVariantList& combinations = lists_["BGCombinations"];
        combinations << QVariantMap{{"index", int(combinations.size())},
                                    {"frame", idOf(frames_, frame)},
                                    {"style", idOf(patterns_, fill)},
                                    {"color", idOf(colors_, fill)}};
    }

    QString picture(const QString& name, const QString& size, const QString& layers) {
        manifest_ << format("%@ %@ = %@", name, size, layers);
        return name;
    }

    void append(QVariantList& list, const QString& iconLayers, QVariantMap entry) {
        const QString icon = format("collageChoice%d", icons_++);
        picture(icon + "{|On}", QString::number(kIconSide), iconLayers);
        entry["icon"] = icon + ".png";
        entry["index"] = int(list.size());
        list << entry;
    }

    std::map<QString, QVariantList> lists_;
    std::array<QVariantList, kMostPhotos> layouts_;
    std::array<QVariantList, kMostPhotos> freeLayouts_;
    QStringList frames_;
    QStringList patterns_;
    QStringList colors_;
    QStringList manifest_;
    int icons_ = 0;
};

void build(const QString& description, const QString& listPath, const QString& manifestPath) {
    const auto text = base::readFile(description);
    if (!text)
        throw Error("Cannot read " + description);
    Catalog catalog;
    for (const QString& line : QString::fromUtf8(*text).replace(QRegularExpression("\n +"), " ").split('\n')) {
        try {
            if (!line.isEmpty() && !line.startsWith('#'))
                catalog.add(line);
        } catch (const std::exception& error) {
            throw Error(format("%@: %@", line, error.what()));
        }
    }
    const bool manifestIsCurrent = base::readFile(manifestPath) == catalog.manifest();
    if (!base::writePlist(listPath, catalog.list()) ||
        !(manifestIsCurrent || base::writeFile(manifestPath, catalog.manifest())))
        throw Error("Cannot write the collage resources");
}

}  // namespace
}  // namespace choices

int main(int argc, char** argv) try {
    if (argc != 4)
        throw choices::Error("Usage: glimmora-collage DESCRIPTION LIST MANIFEST");
    choices::build(argv[1], argv[2], argv[3]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
