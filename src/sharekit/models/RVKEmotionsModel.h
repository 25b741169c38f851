#pragma once

#include <QString>

/// One key of the emoticon keyboard.
struct RVKEmotionsModel {
    QString content;  ///< The token that goes into the message.
    int length = 0;   ///< How many cells of the keyboard its key spans.
};
