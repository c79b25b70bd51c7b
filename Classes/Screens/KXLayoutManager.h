#pragma once
// Turns one element object of the layout document into an engine node, and
// places and moves such nodes: anchor and scale, positions as fractions of a
// reference size, and the entry and exit transitions ("tran_in",
// "tran_out") with their delays, durations and easings. It holds no state;
// every built node carries its element object as user object, where the
// transitions find their data.
#include <functional>
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {
class ActionInterval;
class Array;
class Dictionary;
class LayerColor;
class Label;
class Menu;
class MenuItem;
class Node;
class Sprite;
class String;
}  // namespace eng
class LayoutElement;
class SpriteButton;

class KXLayoutManager : public eng::Ref {
public:
    using PressCallback = std::function<void(eng::Ref*)>;
    static constexpr const char* kMenuItemName = "menuitem";
    static constexpr const char* kLabelFont = "Helvetica-Bold.otf";

    static KXLayoutManager* getInstance();
    ~KXLayoutManager() override = default;
    bool init() { return true; }

    // ---- Element factories: autoreleased nodes, or null as logged ----
    eng::Sprite* createSprite(eng::Dictionary* element);
    // A sprite button of the element's picture whose user data is its
    // "button_response_screen" text; "disabled_image" names its disabled picture.
    SpriteButton* createSpriteButton(eng::Dictionary* element, const PressCallback& callback);
    // An engine menu named like the element holding one item "menuitem"
    // whose user data is the element's "button_response_screen" text.
    eng::Menu* createMenuButton(eng::Dictionary* element, const PressCallback& callback);
    // A menu holding one toggle item of the pictures "<name>0.png" and "<name>1.png".
    eng::Menu* createToggleButton(eng::Dictionary* element, const PressCallback& callback);
    // Shows the copy text of the element's name when an element is given;
    // the node is named by its own text.
    eng::Label* createLabelTTF(eng::Dictionary* element, FontSize size, FontStyle style, const std::string& text);
    eng::LayerColor* createLayerColor(eng::Dictionary* element);
    eng::Node* createPlaceHolderNode(eng::Dictionary* element);
    // The pressed picture shows the normal one shrunk to 0.9 about its centre.
    void applyScaleOnPressedImg(eng::Node* normal, eng::Node* pressed, eng::MenuItem* item);

    // The pictures the sprites and buttons among the elements show, by the
    // names the factories above look them up by.
    static std::vector<std::string> pictureFilesOf(eng::Array* elements);

    // ---- Placement and motion; a reference width of 0 means none ----
    void setInitialPosition(eng::Node* node, eng::Dictionary* element, const eng::Size& reference);
    // Also wraps a label whose element gives a "width" inside it (a fraction
    // of the reference it is placed in, or points), its lines centred, so a
    // long text stays inside its panel and the visible area on any frame.
    void startTransitionIn(eng::Node* node, bool isOrientationChange, const eng::Size& reference);
    void startTransitionOut(eng::Node* node, const eng::Size& reference);
    void transitionOutAllChildren(eng::Node* layer);
    // The action eased by the named curve; the action itself for any other name.
    eng::ActionInterval* getEaseType(eng::String* name, eng::ActionInterval* action);
    // Fractions of the layout visible size.
    eng::Vec2 getPosition(float fx, float fy);

private:
    friend struct eng::Construction;
    KXLayoutManager() = default;
    static void wrapLabel(eng::Label* label, const LayoutElement& element, const eng::Size& reference);

    // Anchor, scale and start position from the element's reading.
    void placeAtStart(eng::Node* node, const LayoutElement& element, const eng::Size& reference);
};
