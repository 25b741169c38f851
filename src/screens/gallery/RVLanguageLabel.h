#pragma once

#include "platform/ui/Label.h"

/// Shows a sentence in centred lines, with the camera's icon where the sentence says "%s".
class RVLanguageLabel : public ui::Label {
public:
    using Label::Label;

    const QString& theText() const { return theText_; }
    void setTheText(const QString& text) { theText_ = text; }
    /// Makes the lines, once the text and the font are set. They break at spaces only. They are the same whatever the
    /// desktop's language: the tables give the text in English or Chinese, and the icon always stands in the gap that
    /// this text leaves for it. A layout for a Japanese sentence that opens with the icon, or the icon mirrored for a
    /// right-to-left one, would set it over English words.
    void doSomeBreak();

private:
    QStringList brokenLines() const;

    QString theText_;
};
