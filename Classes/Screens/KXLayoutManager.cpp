/*
 * Makes engine nodes from layout elements and moves them on and off the screen. The factories
 * attach the element to the node as its user object, and the transitions read it back to find
 * anchors, positions and timing, so a node without one is left alone. The factories do not place
 * the element's node: startTransitionIn does, and it has to run before the node stands where the
 * layout says. Positions are fractions of a reference size, which is the parent's content size for
 * nested nodes; a zero width stands for a top-level node and selects the safe area or the visible
 * size.
 */
#include "Classes/Screens/KXLayoutManager.h"

#include <algorithm>

#include "Classes/Screens/LayoutElement.h"
#include "Classes/Screens/UIOverlay.h"

#include "Classes/Screens/Widgets/KXMenuItemSprite.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/DataTree.h"
#include "engine/DelayTime.h"
#include "engine/EaseBackInOut.h"
#include "engine/EaseBounceOut.h"
#include "engine/EaseElasticIn.h"
#include "engine/EaseIn.h"
#include "engine/EaseOut.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace {

const std::string kDisabledImageKey = "disabled_image";
const std::string kNameKey = "name";
const std::string kTypeKey = "type";

// The element's picture name as the factories look it up.
std::string pictureOf(const eng::Dictionary* element) {
    std::string picture = element->hasKey("asset_image") ? element->textForKey("asset_image") : "";
    // An absent and an empty asset_image are treated alike: an element named "coin" with neither
    // gives "coin.png".
    if (picture.empty()) picture = element->textForKey(kNameKey);
    return picture + ".png";
}

bool landscape() { return ScreenState::getInstance()->getIsLandscape(); }

eng::Size layoutVisibleSize() { return ScreenState::getInstance()->getVisibleSizeForLayoutManager(); }

void setAnchorFrom(eng::Node* node, const LayoutElement::Placement& position) {
    if (landscape())
        node->setAnchorPoint(eng::Vec2(position.landscapeAnchorX, position.landscapeAnchorY));
    else
        node->setAnchorPoint(eng::Vec2(position.anchorX, position.anchorY));
}

// A menu stands for its single item in the transitions.
eng::Node* transitionTarget(eng::Node* child) {
    // The item carries the element, while the menu only wraps it at the origin. A menu without
    // such a child gives null, which the callers test for.
    if (dynamic_cast<eng::Menu*>(child)) return child->getChildByName(KXLayoutManager::kMenuItemName);
    return child;
}

// The reading of the element the node carries; null for a node without an element.
const LayoutElement* readingOf(const eng::Node* node) {
    return LayoutElement::of(eng::Dictionary::cast(node->getUserObject()));
}

eng::ActionInterval* eased(LayoutElement::Easing easing, eng::ActionInterval* action) {
    switch (easing) {
        case LayoutElement::Easing::QuadEaseOut:
            return eng::EaseOut::create(action, 1.0f);
        case LayoutElement::Easing::QuadEaseIn:
            return eng::EaseIn::create(action, 1.0f);
        case LayoutElement::Easing::ElasticIn:
            return eng::EaseElasticIn::create(action, 1.0f);
        case LayoutElement::Easing::BackInOut:
            return eng::EaseBackInOut::create(action);
        case LayoutElement::Easing::BounceOut:
            return eng::EaseBounceOut::create(action);
        case LayoutElement::Easing::None:
            break;
    }
    // With no easing the action comes back unwrapped, so callers can run the result in either
    // case.
    return action;
}

// The children as they are now, without an allocation for the usual handful:
// a transition may add or remove children of the nodes it visits.
class ChildrenNow {
public:
    // Up to 16 children are copied into the inline array, and from 17 on the heap vector is used;
    // begin makes the same choice from count. The pointers are not retained, so a child must stay
    // alive until the walk has passed it.
    explicit ChildrenNow(const eng::Node* node) : count(node->getChildrenCount()) {
        const std::vector<eng::Node*>& children = node->getChildren();
        if (count > kInline)
            heap.assign(children.begin(), children.end());
        else
            std::copy(children.begin(), children.end(), inline_);
    }
    eng::Node* const* begin() const { return count > kInline ? heap.data() : inline_; }
    eng::Node* const* end() const { return begin() + count; }

private:
    static constexpr size_t kInline = 16;
    size_t count;
    eng::Node* inline_[kInline];
    std::vector<eng::Node*> heap;
};

}  // namespace

KXLayoutManager* KXLayoutManager::getInstance() {
    // Lives for the whole run.
    static KXLayoutManager* instance = [] {
        KXLayoutManager* manager = eng::create<KXLayoutManager>();
        // create returns an autoreleased object; without this retain the static pointer would
        // outlive the manager.
        manager->retain();
        return manager;
    }();
    return instance;
}

eng::Sprite* KXLayoutManager::createSprite(eng::Dictionary* element) {
    if (!element) {
        eng::log("ERROR: Invalid argument passed to KXLayoutManager::createSprite(Dictionary *a_ptrDict)");
        return nullptr;
    }
    const LayoutElement* reading = LayoutElement::of(element);
    eng::Sprite* sprite = eng::Sprite::create(reading->picture);
    // A null result passes up to KXBaseLayer::addElement, which then neither adds nor registers
    // anything for the element.
    if (!sprite) return nullptr;
    sprite->setUserObject(element);
    sprite->setName(reading->name);
    return sprite;
}

SpriteButton* KXLayoutManager::createSpriteButton(eng::Dictionary* element, const PressCallback& callback) {
    if (!element) {
        eng::log(
            "ERROR: Invalid argument passed to KXLayoutManager::createSpriteButton(Dictionary *a_ptrDict, "
            "ccMenuCallback a_callBackFunction)");
        return nullptr;
    }
    const LayoutElement* reading = LayoutElement::of(element);
    // The wrapper tests the callback at press time, so a sprite button may be made with an empty
    // one; createMenuButton refuses that instead.
    SpriteButton* button = SpriteButton::create(reading->picture, [callback](eng::Node* sender) {
        if (callback) callback(sender);
    });
    if (!button) return nullptr;
    button->setUserObject(element);
    button->setName(reading->name);
    if (reading->hasDisabledImage) button->setDisabledImage(reading->disabledPicture);
    // Only the address of the characters is stored, so the string must outlive the button. The
    // cast is there because user data is a non-const pointer; it does not allow writing to the
    // text.
    if (reading->responseScreen) button->setUserData(const_cast<char*>(reading->responseScreen->getCString()));
    return button;
}

eng::Menu* KXLayoutManager::createMenuButton(eng::Dictionary* element, const PressCallback& callback) {
    if (!element || !callback) {
        eng::log(
            "ERROR: Invalid argument passed to KXLayoutManager::createMenuButton(Dictionary *a_ptrDict, "
            "ccMenuCallback a_callBackFunction)");
        return nullptr;
    }
    const LayoutElement* reading = LayoutElement::of(element);
    KXMenuItemSprite* item = KXMenuItemSprite::create(callback, reading->picture.c_str(), "");
    if (!item) return nullptr;
    // The item gets the fixed name and the element, the menu below gets the element's own name.
    // transitionTarget and the back key rely on that fixed name to get from the menu to the item.
    item->setName(kMenuItemName);
    item->setUserObject(element);
    if (reading->responseScreen) item->setUserData(const_cast<char*>(reading->responseScreen->getCString()));
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // With the menu at the origin, the item's position counts directly in the coordinates of the
    // menu's parent.
    menu->setPosition(0, 0);
    menu->setName(reading->name);
    return menu;
}

// The pictures come from the element's name and the state's index: "sound" needs sound0.png and
// sound1.png, and without either one the result is null. The element must not be null, which
// addLayoutButton has checked before calling.
eng::Menu* KXLayoutManager::createToggleButton(eng::Dictionary* element, const PressCallback& callback) {
    const std::string name = element->textForKey(kNameKey);
    eng::MenuItem* states[2] = {nullptr, nullptr};
    for (int index = 0; index < 2; ++index) {
        const std::string picture = name + std::to_string(index) + ".png";
        eng::Sprite* normal = eng::Sprite::create(picture);
        // A second sprite of the same picture, because a node can have only one parent and the
        // item needs both a normal and a pressed child.
        eng::Sprite* pressed = eng::Sprite::create(picture);
        if (!normal || !pressed) return nullptr;
        normal->setName("normal_image");
        pressed->setName("selected_image");
        eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, nullptr);
        applyScaleOnPressedImg(normal, pressed, item);
        item->setName(kMenuItemName);
        states[index] = item;
    }
    eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithCallback(callback, states[0], states[1]);
    toggle->setName(kMenuItemName);
    toggle->setUserObject(element);
    eng::Menu* menu = eng::Menu::createWithItem(toggle);
    menu->setPosition(0, 0);
    menu->setName(name);
    return menu;
}

// Both pictures are anchored at their middle and put at the item's centre, so the pressed one
// shrinks towards the middle rather than a corner. For an item of 200 by 100 the centre is (100,
// 50), and the pressed picture shows at 180 by 90.
void KXLayoutManager::applyScaleOnPressedImg(eng::Node* normal, eng::Node* pressed, eng::MenuItem* item) {
    const eng::Rect box = item->getBoundingBox();
    const eng::Vec2 centre(box.size.width / 2, box.size.height / 2);
    pressed->setScale(0.9f);
    for (eng::Node* picture : {normal, pressed}) {
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        picture->setPosition(centre);
    }
}

// With an element, the text argument is ignored: the copy is looked up by the element's name, and
// the element's font settings override the size and style passed in. Without one, the arguments
// are used and the colour is black.
eng::Label* KXLayoutManager::createLabelTTF(eng::Dictionary* element, FontSize size, FontStyle style,
                                            const std::string& text) {
    const LayoutElement* reading = LayoutElement::of(element);
    eng::Color3B colour(0, 0, 0);
    std::string copy;
    if (reading) {
        // The copy texts may change with the game data: looked up every time.
        copy = KXCommonController::getInstance()->getTextFromCopyData(reading->name.c_str());
        if (reading->hasFontSize) size = reading->fontSize;
        if (reading->hasFontStyle) style = reading->fontStyle;
        if (reading->hasFontColor) colour = reading->fontColor;
    }
    eng::Label* label = createLabel(reading ? copy : text, size, style, colour, kLabelFont);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The label is named after the text it shows, not after the element, so look it up through
    // KXBaseLayer::getElement rather than by child name.
    label->setName(label->getString());
    if (element) label->setUserObject(element);
    return label;
}

eng::LayerColor* KXLayoutManager::createLayerColor(eng::Dictionary* element) {
    if (!element) {
        eng::log("ERROR: Invalid argument passed to KXLayoutManager::createLayerColor(Dictionary *a_ptrDict)");
        return nullptr;
    }
    const LayoutElement* reading = LayoutElement::of(element);
    const eng::Size visible = layoutVisibleSize();
    float width = reading->hasWidth ? reading->width : visible.width;
    float height = reading->hasHeight ? reading->height : visible.height;
    const bool fraction = (reading->hasWidth && width >= 0.0f && width <= 1.0f) ||
                          (reading->hasHeight && height >= 0.0f && height <= 1.0f);
    if (fraction) {
        width *= visible.width;
        height *= visible.height;
    }
    eng::Color4B colour(0, 0, 0, 150);
    // The element's colour replaces the black but not the alpha, so the layer stays translucent at
    // 150 of 255.
    if (reading->hasSixDigitColor) colour = eng::Color4B(reading->color.r, reading->color.g, reading->color.b, 150);
    eng::LayerColor* layer = eng::LayerColor::create(colour, width, height);
    layer->setOpacity(150);
    // A layer ignores its anchor when positioned unless told otherwise; without this line the
    // anchors from setAnchorFrom would not shift it.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setUserObject(element);
    layer->setName(reading->name);
    return layer;
}

eng::Node* KXLayoutManager::createPlaceHolderNode(eng::Dictionary* element) {
    if (!element) {
        eng::log("ERROR: Invalid argument passed to KXLayoutManager::createPlaceHolderNode(Dictionary *a_ptrDict)");
        return nullptr;
    }
    // The node has no content size, so startTransitionIn hands its children a zero reference, and
    // their fractions are taken of the visible size, counted from this node.
    eng::Node* node = eng::Node::create();
    node->setUserObject(element);
    node->setName(LayoutElement::of(element)->name);
    return node;
}

void KXLayoutManager::setInitialPosition(eng::Node* node, eng::Dictionary* element, const eng::Size& reference) {
    // The element must not be null, because its reading is dereferenced without a test.
    placeAtStart(node, *LayoutElement::of(element), reference);
}

void KXLayoutManager::placeAtStart(eng::Node* node, const LayoutElement& element, const eng::Size& reference) {
    if (element.stretchToWidth) {
        // The picture is one point wide.
        node->setScaleX(layoutVisibleSize().width);
    } else {
        // The uniform scale comes first because it sets both axes; a single-axis value then
        // overrides its own. A scale of 2 with a scaleX of 3 ends up 3 wide and 2 high.
        if (element.hasScale) node->setScale(element.scale);
        if (element.hasScaleX) node->setScaleX(element.scaleX);
    }
    if (element.hasScaleY) node->setScaleY(element.scaleY);
    setAnchorFrom(node, element.position);
    // Without an entry move there is no starting point to take, and startTransitionIn sets the
    // final position itself.
    if (!element.tranIn.present) return;
    const float fx = element.tranIn.x;
    const float fy = element.tranIn.y;
    // The start is a fraction too and may lie outside the reference: an x of -0.5 on a width of
    // 800 starts the node at -400.
    if (reference.width != 0.0f)
        node->setPosition(reference.width * fx, reference.height * fy);
    else
        node->setPosition(getPosition(fx, fy));
}

void KXLayoutManager::wrapLabel(eng::Label* label, const LayoutElement& element, const eng::Size& reference) {
    // As a colour layer's "width": a value from 0 to 1 is a fraction of the
    // reference, any other value points.
    float width = element.width;
    // On a reference 1000 wide, 0.8 wraps at 800 and 300 stays 300. A value of exactly 1 means the
    // full width, not one point.
    if (width >= 0.0f && width <= 1.0f) width *= reference.width;
    label->setDimensions(width, 0.0f);
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
}

void KXLayoutManager::startTransitionIn(eng::Node* node, bool isOrientationChange, const eng::Size& reference) {
    if (!node || !node->getUserObject()) return;
    const LayoutElement* element = readingOf(node);
    if (!element) return;
    // Children come first and are measured against this node's content size. A node that returned
    // above for want of an element takes its whole subtree out of the transition.
    for (eng::Node* child : ChildrenNow(node))
        if (eng::Node* target = transitionTarget(child))
            startTransitionIn(target, isOrientationChange, node->getContentSize());

    // On an orientation change the node keeps its scale and current position and glides from
    // there; a first entry puts it at its starting point.
    if (isOrientationChange)
        setAnchorFrom(node, element->position);
    else
        placeAtStart(node, *element, reference);

    const bool sideways = landscape();
    const float fx = sideways ? element->position.landscapeX : element->position.x;
    const float fy = sideways ? element->position.landscapeY : element->position.y;
    eng::Size base = reference;
    if (base.width == 0.0f) {
        base = layoutVisibleSize();
        eng::Node* parent = node->getParent();
        // Direct children of the safe area are measured against it, so their fractions stay inside
        // it; other nodes with a zero reference use the visible size.
        if (parent && parent->getName() == UIOverlay::kSafeAreaLayerName) base = parent->getContentSize();
    }
    if (auto* label = dynamic_cast<eng::Label*>(node); label && element->hasWidth) wrapLabel(label, *element, base);
    const eng::Vec2 target(base.width * fx, base.height * fy);
    const LayoutElement::Move& tranIn = element->tranIn;
    if (!tranIn.present) {
        node->setPosition(target);
        return;
    }
    // An orientation change replaces the duration only; the element's own delay and easing still
    // apply.
    const float duration = isOrientationChange ? 0.5f : tranIn.duration;
    eng::ActionInterval* move = eased(tranIn.easing, eng::MoveTo::create(duration, target));
    // A move still running would pull the node towards its old target. For a button this is the
    // item, so the delayed back-key press, which runs on the menu, is not cancelled.
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::DelayTime::create(tranIn.delay), move));
}

void KXLayoutManager::startTransitionOut(eng::Node* node, const eng::Size& reference) {
    if (!node || !node->getUserObject()) return;
    const LayoutElement* element = readingOf(node);
    if (!element) return;
    for (eng::Node* child : ChildrenNow(node))
        if (eng::Node* target = transitionTarget(child)) startTransitionOut(target, node->getContentSize());

    const LayoutElement::Move& tranOut = element->tranOut;
    if (!tranOut.present) {
        // Hiding a node hides its children as well, so a child's own move out is seen only if the
        // elements above it have one too.
        node->setVisible(false);
        return;
    }
    eng::Vec2 end;
    if (reference.width != 0.0f) {
        end = eng::Vec2(tranOut.x * reference.width, tranOut.y * reference.height);
    } else {
        const eng::Vec2 origin = ScreenState::getInstance()->getVisibleOrigin();
        const eng::Size visible = layoutVisibleSize();
        end = eng::Vec2(origin.x + visible.width * tranOut.x, origin.y + visible.height * tranOut.y);
    }
    eng::ActionInterval* move = eased(tranOut.easing, eng::MoveTo::create(tranOut.duration, end));
    node->stopAllActions();
    // The node is left at its end point, neither hidden nor removed, and nothing here reports that
    // the move is over.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(tranOut.delay), move));
}

void KXLayoutManager::transitionOutAllChildren(eng::Node* layer) {
    if (!layer) return;
    // Top-level nodes get a zero reference, which makes startTransitionOut measure their end
    // points from the visible origin.
    for (eng::Node* child : ChildrenNow(layer))
        if (eng::Node* target = transitionTarget(child)) startTransitionOut(target, eng::Size(0, 0));
}

eng::ActionInterval* KXLayoutManager::getEaseType(eng::String* name, eng::ActionInterval* action) {
    // A null name means no easing, and the action is returned as it came.
    if (!name) return action;
    return eased(LayoutElement::easingNamed(name->getText()), action);
}

eng::Vec2 KXLayoutManager::getPosition(float fx, float fy) {
    const eng::Size visible = layoutVisibleSize();
    return eng::Vec2(visible.width * fx, visible.height * fy);
}

// Lists picture files in the order of the elements, keeping duplicates. A button "play" whose
// disabled_image is "play_off" gives "play.png" and "play_off.png"; items that are not
// dictionaries and other element types are passed over.
std::vector<std::string> KXLayoutManager::pictureFilesOf(eng::Array* elements) {
    std::vector<std::string> files;
    if (!elements) return files;
    for (eng::Ref* item : *elements) {
        auto* element = dynamic_cast<eng::Dictionary*>(item);
        if (!element) continue;
        const std::string type = element->textForKey(kTypeKey);
        if (type != "sprite" && type != "button") continue;
        files.push_back(pictureOf(element));
        if (element->hasKey(kDisabledImageKey)) files.push_back(element->textForKey(kDisabledImageKey) + ".png");
    }
    return files;
}
