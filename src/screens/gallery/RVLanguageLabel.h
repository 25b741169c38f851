#pragma once

#include "platform/ui/Label.h"

/// Shows a sentence in centred lines, with the camera's icon where the sentence says "%s".
class RVLanguageLabel : public ui::Label {
public:
    using Label::Label;

    const QString& theText() const { return theText_; }
    void setTheText(const QString& text) { theText_ = text; }
    /// Makes the lines, once the text and the font are set. They break at spaces only.
    void doSomeBreak();

private:
    QStringList brokenLines() const;

    QString theText_;
};
