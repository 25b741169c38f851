#pragma once

namespace ui {
class Label;
}

namespace test {

/// Checks that a label shows all of its text in lines that fit its width, and unless `wordsMayBreak`, that the lines
/// break only where the text may break: between words and between Chinese characters, never inside a word. No line
/// holds a Chinese or Japanese character alone, unless the text is one character.
void expectWholeTextThatFits(const ui::Label& label, bool wordsMayBreak = false);

}  // namespace test
