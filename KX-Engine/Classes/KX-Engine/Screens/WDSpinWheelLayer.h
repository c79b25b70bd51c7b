#pragma once
// The world-domination target wheel: eight run targets around a turning
// wheel over the dimmed stadium. Spin, then stop: the value that comes to
// the pointer becomes the match's target. Each value can be drawn once; a
// further spin costs a watched rewarded video. Next posts "target_set_forWD"
// and removes the layer; back, before the first spin, forfeits the match.
//
// Source files: WDSpinWheelLayer.cpp (building, buttons, videos),
// WDSpinWheelLayerDraw.cpp (the values and the draw of a stop).
#include <string>

#include "Classes/TeamManager/CStadium.h"
#include "engine/DataTree.h"
#include "engine/Layer.h"

namespace eng {
class EventCustom;
class Label;
class MenuItem;
class MenuItemToggle;
class Node;
class Sprite;
}  // namespace eng

class WDSpinWheelLayer : public eng::Layer {
public:
    // The toggle's states.
    enum ToggleState { TOGGLE_SPIN = 0, TOGGLE_STOP = 1, TOGGLE_SPIN_AGAIN = 2 };
    static constexpr int kSegmentCount = 8;
    static constexpr int kSegmentDegrees = 45;
    // Redraws of a value before it falls back to the nearest unused one.
    static constexpr int kMaxRedraws = 32;

    static WDSpinWheelLayer* create(const CStadium& stadium) {
        return eng::create<WDSpinWheelLayer>([&stadium](WDSpinWheelLayer* layer) { return layer->init(stadium); });
    }
    ~WDSpinWheelLayer() override;

    using eng::Layer::init;
    bool init(const CStadium& stadium);

    // ---- Buttons ----
    // The toggle's callback; the toggle has already moved to its next state.
    void startStopWheel(eng::Ref* sender);
    void startGamePlay(eng::Ref* sender);
    void backBtnCallback(eng::Ref* sender);

    // ---- Rewarded video ----
    void fyberAdFinished(eng::EventCustom* event);
    void fyberAdCancelled(eng::EventCustom* event);
    void fyberAdLoaded(eng::EventCustom* event);
    void fyberAdFailed(eng::EventCustom* event);
    void waitToLoadFyberAd();
    // "OrientationChange": the corner buttons slide to the visible area's bottom corners.
    void rotateScene(eng::EventCustom* event);

    // ---- The draw ----
    // Fills the eight values from the level's base target and overs, and the pool with them.
    void createSpinWheelDataFromTargetScore();
    // low + (high - low) x (lrand48() / 2^31), in float.
    static float rand_FloatRange(float low, float high);
    bool containsInteger(int value) const;
    // The largest value to position 0 and the smallest to position 4, across the wheel.
    void setMaxAndMinAtOppositeEnd();
    // The pool in descending order.
    void sortNumbersArray();
    // A value drawn from the pool; it stays in the pool.
    int findRandomNumberForSpin();
    // Draws a value, highlights its segment, removes it from the pool; the segment's rotation.
    int getFinalAngleToStop();

    // ---- Read-outs ----
    eng::Array* getValues() const { return _values; }
    eng::Array* getPool() const { return _pool; }
    int getValueAt(size_t position) const;
    eng::Label* getHighlightedLabel() const { return _highlightedLabel; }
    eng::MenuItemToggle* getToggle() const { return _toggle; }
    eng::Sprite* getWheel() const { return _wheel; }
    eng::MenuItem* getNextButton() const { return _nextButton; }
    eng::MenuItem* getBackButton() const { return _backButton; }

    // Its name as a child of the match scene.
    static constexpr const char* kLayerName = "spinWheelLayer";
    static constexpr const char* kNextButtonName = "next_btn";
    static constexpr const char* kBackButtonName = "back_btn";
    static constexpr const char* kToggleName = "spin_btn";
    static constexpr const char* kValueLabelName = "spin_num";
    static constexpr const char* kLoaderName = "loader_screen";

private:
    friend struct eng::Construction;
    WDSpinWheelLayer() = default;

    void addStadiumBackdrop(const CStadium& stadium);
    void addButtons();
    void addWheel();
    void addToggle();
    void addListeners();
    eng::MenuItem* makeLabelledItem(const char* copyId);
    void startFastSpin();
    void stopWheel();
    void removeLoader();
    // The first unused value next to the drawn one, never below 1.
    int nearestUnusedValue(int drawn) const;
    // A value of (base + r) x overs, r from low to high, redrawn until unused.
    int drawDistinctValue(float base, float overs, float low, float high, bool add);

    eng::Label* _highlightedLabel = nullptr;
    eng::MenuItemToggle* _toggle = nullptr;
    eng::Sprite* _wheel = nullptr;
    eng::MenuItem* _nextButton = nullptr;
    eng::MenuItem* _backButton = nullptr;
    eng::Array* _values = nullptr;  // retained
    eng::Array* _pool = nullptr;    // retained
};
