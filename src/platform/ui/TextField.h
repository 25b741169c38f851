#pragma once

#include "platform/ui/TextInput.h"

namespace ui {

/// One line, vertically centred, with optional views at its ends.
class TextField : public TextInput {
public:
    explicit TextField(const QRectF& frame = {});

    /// The usual rounded box; without it the field is bare.
    void useBoxedStyle();
    void setLeftView(std::shared_ptr<View> view);
    void setRightView(std::shared_ptr<View> view);
    /// A right view that empties the field, shown while it has text.
    void addClearButton();

protected:
    void layoutSubviews() override;
    void stateDidChange() override;

private:
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    bool clears_ = false;
    double padding_ = 0;
};

/// A boxed field with a magnifier and a clear button on a bar, and a cancel button beside it when asked for.
class SearchBar : public View {
public:
    explicit SearchBar(const QRectF& frame = {0, 0, 320, 44});

    TextField& field() const { return *field_; }
    void setShowsCancelButton(bool shows);
    base::Signal<> cancelled;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<TextField> field_;
    std::shared_ptr<View> cancelButton_;
};

}  // namespace ui
