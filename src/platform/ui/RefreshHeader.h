#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/View.h"

namespace ui {

class ImageView;
class Label;
class ScrollView;
class Spinner;

/// Pull-to-refresh. It is a subview of a scroll view, above its content, whose delegate passes two of its calls on.
/// While it is loading it holds itself in sight with the scroll view's top inset.
class RefreshHeader : public View {
public:
    /// `scrollView.add<RefreshHeader>(scrollView)`
    explicit RefreshHeader(ScrollView& scrollView);

    void scrollViewDidScroll();
    void scrollViewDidEndDragging();

    /// The user has pulled far enough and let go. It is loading from then until finishLoading().
    base::Signal<> triggered;
    bool isLoading() const { return state_ == State::Loading; }
    /// Does nothing unless it is loading.
    void finishLoading();

protected:
    void layoutSubviews() override;

private:
    enum class State { Resting, Armed, Loading };
    void enter(State state);
    void setTopInset(double inset);

    ScrollView& scrollView_;
    State state_ = State::Resting;
    std::shared_ptr<Label> label_;
    std::shared_ptr<ImageView> arrow_;
    std::shared_ptr<Spinner> spinner_;
};

}  // namespace ui
