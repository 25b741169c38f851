#include "collage/RVCollageConfig.h"

#include <algorithm>
#include <numeric>

void RVCollageCellConfig::doFlipX() {
    if (rotate90) {
        flipY = !flipY;
        xyrTransform_.scale(1, -1);
    } else {
        flipX = !flipX;
        xyrTransform_.scale(-1, 1);
    }
}

void RVCollageCellConfig::doRotate90() {
    const bool mirrored = flipX != flipY;
    rotate90 = !rotate90;
    xyrTransform_.rotate(mirrored ? -90 : 90);
    // A half turn is recorded as a mirror on both axes.
    if (mirrored || !rotate90) {
        flipX = !flipX;
        flipY = !flipY;
    }
}

void RVCollageConfig::addSrcImage() {
    imgsOrder.push_back(count());
    cellsConfig.emplace_back();
}

void RVCollageConfig::deleteSrcImage(int index) {
    removeSource(index);
    std::iota(imgsOrder.begin(), imgsOrder.end(), 0);
    std::ranges::for_each(cellsConfig, &RVCollageCellConfig::resetConfig);
}

void RVCollageConfig::replaceSrcImage(int index) {
    cellsConfig.at(index).resetConfig();
}

void RVCollageConfig::changeCellOrder(int position, int anotherPosition) {
    std::swap(imgsOrder.at(position), imgsOrder.at(anotherPosition));
}

void RVCollageConfig::setPadding(double padding) {
    padding_ = std::clamp(padding, 0.0, kMaxPadding);
}

void RVCollageConfig::setCellRadius(double radius) {
    cellRadius_ = std::clamp(radius, 0.0, kMaxCellRadius);
}

void RVCollageConfig::removeSource(int index) {
    if (index < std::ssize(srcImages))
        srcImages.erase(srcImages.begin() + index);
    cellsConfig.erase(cellsConfig.begin() + index);
    removeIndex(imgsOrder, index);
}

void RVCollageConfig::removeIndex(std::vector<int>& indices, int index) {
    std::erase(indices, index);
    for (int& other : indices) {
        if (other > index)
            --other;
    }
}
