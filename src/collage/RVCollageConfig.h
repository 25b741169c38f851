#pragma once

#include "platform/base/Object.h"
#include "platform/image/Image.h"

#include <QTransform>

#include <optional>
#include <vector>

/// How one source is shown in its cell.
class RVCollageCellConfig {
public:
    /// Both act on the picture as it is seen, whatever was done to it before.
    void doFlipX();
    void doRotate90();
    void resetConfig() { *this = {}; }

    /// The mirrors and quarter turns so far.
    const QTransform& xyrTransform() const { return xyrTransform_; }

    /// Template: the part of the zoomed picture that is scrolled past, as a fraction. Free: the cell's centre.
    QPointF pos;
    QSizeF size{0, 0};  ///< The box of a free cell; empty until a layout has placed it.
    double scale = 1;
    double angle = 0;  ///< The tilt of a free cell, in half turns.
    bool flipX = false;
    bool flipY = false;
    bool rotate90 = false;

private:
    QTransform xyrTransform_;
};

/// The edit state of one kind of collage. A source index numbers `srcImages` and `cellsConfig`; a position numbers
/// the cells as they are shown.
class RVCollageConfig {
public:
    static constexpr double kDefaultPadding = 0.02;
    static constexpr double kMaxPadding = 0.08;
    static constexpr double kMaxCellRadius = 0.15;

    virtual ~RVCollageConfig() = default;

    /// Starts a new collage, which counts as unsaved.
    virtual void resetConfig() = 0;
    virtual void addSrcImage();
    /// The remaining sources return to their first order and their defaults.
    virtual void deleteSrcImage(int index);
    /// The source has another picture now.
    virtual void replaceSrcImage(int index);

    int count() const { return int(cellsConfig.size()); }
    RVCollageCellConfig& cellAt(int position) { return cellsConfig.at(imgsOrder.at(position)); }
    void changeCellOrder(int position, int anotherPosition);

    /// Both are fractions of the collage's size, and are kept within their limits.
    void setPadding(double padding);
    void setCellRadius(double radius);
    double padding() const { return padding_; }
    double cellRadius() const { return cellRadius_; }

    std::vector<image::Image> srcImages;  ///< As the kind's view last showed them.
    std::vector<int> imgsOrder;           ///< The source index at each position.
    std::vector<RVCollageCellConfig> cellsConfig;
    bool isDirty = false;
    std::optional<int> savedItemID;  ///< The library item that this kind was last saved as.

protected:
    /// Takes the source out and leaves the others as they are.
    void removeSource(int index);
    /// Removes an index from a list of them and closes the gap in the numbering.
    static void removeIndex(std::vector<int>& indices, int index);

private:
    double padding_ = kDefaultPadding;
    double cellRadius_ = 0;
};
