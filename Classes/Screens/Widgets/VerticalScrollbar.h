#pragma once
// A thin translucent bar beside a vertically scrolling view, kept in step
// with the scroll position every frame and shrunk while the content bounces
// beyond either end. The view is not retained: the bar must not outlive it.
#include "engine/Node.h"

namespace eng {
class LayerColor;
class ScrollView;
}  // namespace eng

class VerticalScrollbar : public eng::Node {
public:
    static VerticalScrollbar* create(eng::ScrollView* view, float xOffset, float barWidth);
    ~VerticalScrollbar() override = default;

    using eng::Node::init;
    bool init(eng::ScrollView* view, float xOffset, float barWidth);
    void update(float dt) override;
    eng::LayerColor* getBar() const { return _bar; }

private:
    friend struct eng::Construction;
    VerticalScrollbar() = default;
    float fillRatio() const;
    float offsetRatio() const;
    float viewBottom() const;

    eng::ScrollView* _scrollView = nullptr;
    eng::LayerColor* _bar = nullptr;
};
