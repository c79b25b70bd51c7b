#include "Classes/Screens/KXLayoutManager.h"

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

// The keys of the elements, made once: a key past the short-string length would be allocated at every look-up.
const std::string kAnchorXKey = "anchor_x";
const std::string kAnchorYKey = "anchor_y";
const std::string kAssetImageKey = "asset_image";
const std::string kColorKey = "color";
const std::string kDelayKey = "delay";
const std::string kDisabledImageKey = "disabled_image";
const std::string kDurationKey = "duration";
const std::string kEasingKey = "easing";
const std::string kFontColorKey = "font_color";
const std::string kFontSizeKey = "font_size";
const std::string kFontStyleKey = "font_style";
const std::string kHeightKey = "height";
const std::string kLandscapeAnchorXKey = "landscape_anchor_x";
const std::string kLandscapeAnchorYKey = "landscape_anchor_y";
const std::string kLandscapeXKey = "landscape_x";
const std::string kLandscapeYKey = "landscape_y";
const std::string kNameKey = "name";
const std::string kPositionKey = "position";
const std::string kScaleKey = "scale";
const std::string kScaleXKey = "scale_x";
const std::string kScaleYKey = "scale_y";
const std::string kStretchToWidthKey = "stretch_to_width";
const std::string kTranInKey = "tran_in";
const std::string kTranOutKey = "tran_out";
const std::string kTypeKey = "type";
const std::string kWidthKey = "width";
const std::string kXKey = "x";
const std::string kYKey = "y";

// The element's text under the key, without a copy; "" when absent or not a text.
const std::string& textOf(const eng::Dictionary* dict, const std::string& key) {
    static const std::string kNone;
    auto* text = dict ? dynamic_cast<eng::String*>(dict->objectForKey(key)) : nullptr;
    return text ? text->getText() : kNone;
}

float number(const eng::Dictionary* dict, const std::string& key) {
    return static_cast<float>(eng::String::doubleOf(textOf(dict, key)));
}

eng::Dictionary* section(const eng::Dictionary* element, const std::string& key) {
    return element ? element->get<eng::Dictionary>(key) : nullptr;
}

std::string pictureOf(const eng::Dictionary* element) {
    std::string picture = element->hasKey(kAssetImageKey) ? element->textForKey(kAssetImageKey) : "";
    if (picture.empty()) picture = element->textForKey(kNameKey);
    return picture + ".png";
}

bool landscape() { return ScreenState::getInstance()->getIsLandscape(); }

eng::Size layoutVisibleSize() { return ScreenState::getInstance()->getVisibleSizeForLayoutManager(); }

void setAnchorFrom(eng::Node* node, const eng::Dictionary* position) {
    if (landscape())
        node->setAnchorPoint(eng::Vec2(number(position, kLandscapeAnchorXKey), number(position, kLandscapeAnchorYKey)));
    else
        node->setAnchorPoint(eng::Vec2(number(position, kAnchorXKey), number(position, kAnchorYKey)));
}

// A menu stands for its single item in the transitions.
eng::Node* transitionTarget(eng::Node* child) {
    if (dynamic_cast<eng::Menu*>(child)) return child->getChildByName(KXLayoutManager::kMenuItemName);
    return child;
}

eng::Dictionary* elementOf(const eng::Node* node) { return dynamic_cast<eng::Dictionary*>(node->getUserObject()); }

const char* textPointer(eng::Dictionary* element, const char* key) {
    auto* text = element->get<eng::String>(key);
    return text ? text->getCString() : nullptr;
}

FontSize fontSizeOf(const std::string& text, FontSize fallback) {
    static const std::pair<const char*, FontSize> kSizes[] = {
        {"size_titlexl", FONT_SIZE_TITLE_XL},
        {"size_title1", FONT_SIZE_TITLE_1},
        {"size_title2", FONT_SIZE_TITLE_2},
        {"size_title3", FONT_SIZE_TITLE_3},
        {"size_bodymedium", FONT_SIZE_BODY_MEDIUM},
        {"size_bodylarge", FONT_SIZE_BODY_LARGE},
        {"size_bodyxl", FONT_SIZE_BODY_XL},
        {"size_bodyxxl", FONT_SIZE_BODY_XXL},
        {"size_body", FONT_SIZE_BODY},
    };
    for (const auto& entry : kSizes)
        if (text == entry.first) return entry.second;
    return fallback;
}

FontStyle fontStyleOf(const std::string& text, FontStyle fallback) {
    static const std::pair<const char*, FontStyle> kStyles[] = {
        {"style_0", FONT_STYLE_0}, {"style_1", FONT_STYLE_1}, {"style_2", FONT_STYLE_2},
        {"style_3", FONT_STYLE_3}, {"style_4", FONT_STYLE_4},
    };
    for (const auto& entry : kStyles)
        if (text == entry.first) return entry.second;
    return fallback;
}

}  // namespace

KXLayoutManager* KXLayoutManager::getInstance() {
    // Lives for the whole run.
    static KXLayoutManager* instance = [] {
        KXLayoutManager* manager = eng::create<KXLayoutManager>();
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
    eng::Sprite* sprite = eng::Sprite::create(pictureOf(element));
    if (!sprite) return nullptr;
    sprite->setUserObject(element);
    sprite->setName(textOf(element, kNameKey));
    return sprite;
}

SpriteButton* KXLayoutManager::createSpriteButton(eng::Dictionary* element, const PressCallback& callback) {
    if (!element) {
        eng::log(
            "ERROR: Invalid argument passed to KXLayoutManager::createSpriteButton(Dictionary *a_ptrDict, "
            "ccMenuCallback a_callBackFunction)");
        return nullptr;
    }
    SpriteButton* button = SpriteButton::create(pictureOf(element), [callback](eng::Node* sender) {
        if (callback) callback(sender);
    });
    if (!button) return nullptr;
    button->setUserObject(element);
    button->setName(textOf(element, kNameKey));
    if (element->hasKey(kDisabledImageKey)) button->setDisabledImage(element->textForKey(kDisabledImageKey) + ".png");
    if (const char* target = textPointer(element, "button_response_screen"))
        button->setUserData(const_cast<char*>(target));
    return button;
}

eng::Menu* KXLayoutManager::createMenuButton(eng::Dictionary* element, const PressCallback& callback) {
    if (!element || !callback) {
        eng::log(
            "ERROR: Invalid argument passed to KXLayoutManager::createMenuButton(Dictionary *a_ptrDict, "
            "ccMenuCallback a_callBackFunction)");
        return nullptr;
    }
    KXMenuItemSprite* item = KXMenuItemSprite::create(callback, pictureOf(element).c_str(), "");
    if (!item) return nullptr;
    item->setName(kMenuItemName);
    item->setUserObject(element);
    if (const char* target = textPointer(element, "button_response_screen"))
        item->setUserData(const_cast<char*>(target));
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    menu->setName(textOf(element, kNameKey));
    return menu;
}

eng::Menu* KXLayoutManager::createToggleButton(eng::Dictionary* element, const PressCallback& callback) {
    const std::string name = element->textForKey(kNameKey);
    eng::MenuItem* states[2] = {nullptr, nullptr};
    for (int index = 0; index < 2; ++index) {
        const std::string picture = name + std::to_string(index) + ".png";
        eng::Sprite* normal = eng::Sprite::create(picture);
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

void KXLayoutManager::applyScaleOnPressedImg(eng::Node* normal, eng::Node* pressed, eng::MenuItem* item) {
    const eng::Rect box = item->getBoundingBox();
    const eng::Vec2 centre(box.size.width / 2, box.size.height / 2);
    pressed->setScale(0.9f);
    for (eng::Node* picture : {normal, pressed}) {
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        picture->setPosition(centre);
    }
}

eng::Label* KXLayoutManager::createLabelTTF(eng::Dictionary* element, FontSize size, FontStyle style,
                                            const std::string& text) {
    std::string shown = text;
    eng::Color3B colour(0, 0, 0);
    if (element) {
        shown = KXCommonController::getInstance()->getTextFromCopyData(textOf(element, kNameKey).c_str());
        size = fontSizeOf(textOf(element, kFontSizeKey), size);
        style = fontStyleOf(textOf(element, kFontStyleKey), style);
        if (element->hasKey(kFontColorKey)) colour = convertToColorFromHEX(textOf(element, kFontColorKey));
    }
    eng::Label* label = createLabel(shown, size, style, colour, kLabelFont);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setName(label->getString());
    if (element) label->setUserObject(element);
    return label;
}

eng::LayerColor* KXLayoutManager::createLayerColor(eng::Dictionary* element) {
    if (!element) {
        eng::log("ERROR: Invalid argument passed to KXLayoutManager::createLayerColor(Dictionary *a_ptrDict)");
        return nullptr;
    }
    const eng::Size visible = layoutVisibleSize();
    const bool hasWidth = element->hasKey(kWidthKey);
    const bool hasHeight = element->hasKey(kHeightKey);
    float width = hasWidth ? number(element, kWidthKey) : visible.width;
    float height = hasHeight ? number(element, kHeightKey) : visible.height;
    const bool fraction =
        (hasWidth && width >= 0.0f && width <= 1.0f) || (hasHeight && height >= 0.0f && height <= 1.0f);
    if (fraction) {
        width *= visible.width;
        height *= visible.height;
    }
    eng::Color4B colour(0, 0, 0, 150);
    const std::string hex = element->textForKey(kColorKey);
    if (hex.size() == 6) {
        const eng::Color3B rgb = convertToColorFromHEX(hex);
        colour = eng::Color4B(rgb.r, rgb.g, rgb.b, 150);
    }
    eng::LayerColor* layer = eng::LayerColor::create(colour, width, height);
    layer->setOpacity(150);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setUserObject(element);
    layer->setName(textOf(element, kNameKey));
    return layer;
}

eng::Node* KXLayoutManager::createPlaceHolderNode(eng::Dictionary* element) {
    if (!element) {
        eng::log("ERROR: Invalid argument passed to KXLayoutManager::createPlaceHolderNode(Dictionary *a_ptrDict)");
        return nullptr;
    }
    eng::Node* node = eng::Node::create();
    node->setUserObject(element);
    node->setName(textOf(element, kNameKey));
    return node;
}

void KXLayoutManager::setInitialPosition(eng::Node* node, eng::Dictionary* element, const eng::Size& reference) {
    eng::Dictionary* position = section(element, kPositionKey);
    eng::Dictionary* tranIn = section(element, kTranInKey);
    if (element->hasKey(kStretchToWidthKey) && eng::String::boolOf(textOf(element, kStretchToWidthKey))) {
        // The picture is one point wide.
        node->setScaleX(layoutVisibleSize().width);
    } else {
        if (element->hasKey(kScaleKey)) node->setScale(number(element, kScaleKey));
        if (element->hasKey(kScaleXKey)) node->setScaleX(number(element, kScaleXKey));
    }
    if (element->hasKey(kScaleYKey)) node->setScaleY(number(element, kScaleYKey));
    setAnchorFrom(node, position);
    if (!tranIn) return;
    const float fx = number(tranIn, kXKey);
    const float fy = number(tranIn, kYKey);
    if (reference.width != 0.0f)
        node->setPosition(reference.width * fx, reference.height * fy);
    else
        node->setPosition(getPosition(fx, fy));
}

void KXLayoutManager::wrapLabel(eng::Label* label, eng::Dictionary* element, const eng::Size& reference) {
    // As a colour layer's "width": a value from 0 to 1 is a fraction of the
    // reference, any other value points.
    float width = number(element, kWidthKey);
    if (width >= 0.0f && width <= 1.0f) width *= reference.width;
    label->setDimensions(width, 0.0f);
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
}

void KXLayoutManager::startTransitionIn(eng::Node* node, bool isOrientationChange, const eng::Size& reference) {
    if (!node || !node->getUserObject()) return;
    eng::Dictionary* element = elementOf(node);
    if (!element) return;
    const std::vector<eng::Node*> children = node->getChildren();
    for (eng::Node* child : children)
        if (eng::Node* target = transitionTarget(child))
            startTransitionIn(target, isOrientationChange, node->getContentSize());

    eng::Dictionary* position = section(element, kPositionKey);
    eng::Dictionary* tranIn = section(element, kTranInKey);
    if (isOrientationChange)
        setAnchorFrom(node, position);
    else
        setInitialPosition(node, element, reference);

    const float fx = number(position, landscape() ? kLandscapeXKey : kXKey);
    const float fy = number(position, landscape() ? kLandscapeYKey : kYKey);
    eng::Size base = reference;
    if (base.width == 0.0f) {
        base = layoutVisibleSize();
        eng::Node* parent = node->getParent();
        if (parent && parent->getName() == "safe_area_layer") base = parent->getContentSize();
    }
    if (auto* label = dynamic_cast<eng::Label*>(node); label && element->hasKey(kWidthKey))
        wrapLabel(label, element, base);
    const eng::Vec2 target(base.width * fx, base.height * fy);
    if (!tranIn) {
        node->setPosition(target);
        return;
    }
    const float duration = isOrientationChange ? 0.5f : number(tranIn, kDurationKey);
    eng::ActionInterval* move =
        getEaseType(tranIn->get<eng::String>(kEasingKey), eng::MoveTo::create(duration, target));
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::DelayTime::create(number(tranIn, kDelayKey)), move));
}

void KXLayoutManager::startTransitionOut(eng::Node* node, const eng::Size& reference) {
    if (!node || !node->getUserObject()) return;
    eng::Dictionary* element = elementOf(node);
    if (!element) return;
    const std::vector<eng::Node*> children = node->getChildren();
    for (eng::Node* child : children)
        if (eng::Node* target = transitionTarget(child)) startTransitionOut(target, node->getContentSize());

    eng::Dictionary* tranOut = section(element, kTranOutKey);
    if (!tranOut) {
        node->setVisible(false);
        return;
    }
    const float fx = number(tranOut, kXKey);
    const float fy = number(tranOut, kYKey);
    eng::Vec2 end;
    if (reference.width != 0.0f) {
        end = eng::Vec2(fx * reference.width, fy * reference.height);
    } else {
        const eng::Vec2 origin = ScreenState::getInstance()->getVisibleOrigin();
        const eng::Size visible = layoutVisibleSize();
        end = eng::Vec2(origin.x + visible.width * fx, origin.y + visible.height * fy);
    }
    eng::ActionInterval* move =
        getEaseType(tranOut->get<eng::String>(kEasingKey), eng::MoveTo::create(number(tranOut, kDurationKey), end));
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::DelayTime::create(number(tranOut, kDelayKey)), move));
}

void KXLayoutManager::transitionOutAllChildren(eng::Node* layer) {
    if (!layer) return;
    const std::vector<eng::Node*> children = layer->getChildren();
    for (eng::Node* child : children)
        if (eng::Node* target = transitionTarget(child)) startTransitionOut(target, eng::Size(0, 0));
}

eng::ActionInterval* KXLayoutManager::getEaseType(eng::String* name, eng::ActionInterval* action) {
    if (!name) return action;
    const std::string& curve = name->getText();
    if (curve == "Quad.easeOut") return eng::EaseOut::create(action, 1.0f);
    if (curve == "Quad.EaseIn") return eng::EaseIn::create(action, 1.0f);
    if (curve == "Quad.ElasticEaseIn") return eng::EaseElasticIn::create(action, 1.0f);
    if (curve == "Quad.EaseBackInOut") return eng::EaseBackInOut::create(action);
    if (curve == "Quad.EaseBounceOut") return eng::EaseBounceOut::create(action);
    return action;
}

eng::Vec2 KXLayoutManager::getPosition(float fx, float fy) {
    const eng::Size visible = layoutVisibleSize();
    return eng::Vec2(visible.width * fx, visible.height * fy);
}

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
