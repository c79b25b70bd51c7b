#pragma once
// What a scroll view tells its delegate. Both default to doing nothing.

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset.
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    // After every change of the zoom scale.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace eng
