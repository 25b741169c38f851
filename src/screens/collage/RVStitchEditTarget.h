#pragma once

/// Takes the choices made in the edit panel: positions in the lists of collage resources, and two fractions.
class RVStitchEditTarget {
public:
    virtual ~RVStitchEditTarget() = default;

    virtual void selectLayout(int) {}
    virtual void selectSize(int) {}
    virtual void selectBGFrame(int) {}
    virtual void selectBGPattern(int) {}
    virtual void selectBGColor(int) {}
    virtual void selectBG(int) {}
    virtual void setPadding(double) = 0;
    virtual void setRadius(double) = 0;
};
