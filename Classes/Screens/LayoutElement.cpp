/*
 * Reads an element dictionary into typed fields once and keeps the result as that dictionary's
 * memo, so later look-ups skip the key searches and text conversions. of returns the kept reading
 * while stillHolds agrees and otherwise makes a new one through read. While reading, text and
 * section record the strings and nested dictionaries they find, with edit counts or versions, and
 * stillHolds compares those records with the present state. A text read around these helpers could
 * be edited without the reading noticing.
 */
#include "Classes/Screens/LayoutElement.h"

#include <utility>

#include "engine/Dictionary.h"
#include "engine/String.h"

namespace {

// Whose memo of an element dictionary the reading is.
const char kMemoOwner = 0;

// The keys made once: a key past the short-string length would be allocated at every look-up.
const std::string kAnchorXKey = "anchor_x";
const std::string kAnchorYKey = "anchor_y";
const std::string kAssetImageKey = "asset_image";
const std::string kButtonResponseScreenKey = "button_response_screen";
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
const std::string kParentKey = "parent";
const std::string kPositionKey = "position";
const std::string kRewardButtonVisibilityKey = "reward_btn_visibility";
const std::string kScaleKey = "scale";
const std::string kScaleXKey = "scale_x";
const std::string kScaleYKey = "scale_y";
const std::string kStoreButtonStateKey = "store_btn_state";
const std::string kStretchToWidthKey = "stretch_to_width";
const std::string kTranInKey = "tran_in";
const std::string kTranOutKey = "tran_out";
const std::string kTypeKey = "type";
const std::string kWidthKey = "width";
const std::string kXKey = "x";
const std::string kYKey = "y";

// Compares the whole text with case counted, so the order of the table does not matter. Any other
// text, an empty one included, gives Other, and typeText still keeps the original word.
LayoutElement::Type typeNamed(const std::string& text) {
    static const std::pair<const char*, LayoutElement::Type> kTypes[] = {
        {"sprite", LayoutElement::Type::Sprite},
        {"label", LayoutElement::Type::Label},
        {"button", LayoutElement::Type::Button},
        {"layer_color", LayoutElement::Type::LayerColor},
        {"placeholder_node", LayoutElement::Type::PlaceholderNode},
        {"banner", LayoutElement::Type::Banner},
        {"disable_layer_offset", LayoutElement::Type::DisableLayerOffset},
        {"is_currency_hud_needed", LayoutElement::Type::CurrencyHud},
        {"is_pop_up", LayoutElement::Type::PopUp},
    };
    for (const auto& entry : kTypes)
        if (text == entry.first) return entry.second;
    return LayoutElement::Type::Other;
}

}  // namespace

// The match is exact and the names differ in case: "Quad.easeOut" is known, but "Quad.easeIn" is
// not and gives None, because the table spells it "Quad.EaseIn".
LayoutElement::Easing LayoutElement::easingNamed(const std::string& text) {
    static const std::pair<const char*, LayoutElement::Easing> kCurves[] = {
        {"Quad.easeOut", LayoutElement::Easing::QuadEaseOut},
        {"Quad.EaseIn", LayoutElement::Easing::QuadEaseIn},
        {"Quad.ElasticEaseIn", LayoutElement::Easing::ElasticIn},
        {"Quad.EaseBackInOut", LayoutElement::Easing::BackInOut},
        {"Quad.EaseBounceOut", LayoutElement::Easing::BounceOut},
    };
    for (const auto& entry : kCurves)
        if (text == entry.first) return entry.second;
    return LayoutElement::Easing::None;
}

namespace {

// Leaves size as it was when the name is unknown, so the caller's field keeps its earlier value
// and the false result says not to rely on it. Whole names are compared, so "size_bodyxl" is never
// taken for "size_body".
bool fontSizeNamed(const std::string& text, FontSize& size) {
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
    for (const auto& entry : kSizes) {
        if (text != entry.first) continue;
        size = entry.second;
        return true;
    }
    return false;
}

bool fontStyleNamed(const std::string& text, FontStyle& style) {
    static const std::pair<const char*, FontStyle> kStyles[] = {
        {"style_0", FONT_STYLE_0}, {"style_1", FONT_STYLE_1}, {"style_2", FONT_STYLE_2},
        {"style_3", FONT_STYLE_3}, {"style_4", FONT_STYLE_4},
    };
    for (const auto& entry : kStyles) {
        if (text != entry.first) continue;
        style = entry.second;
        return true;
    }
    return false;
}

bool has(const eng::Dictionary* dict, const std::string& key) { return dict && dict->objectForKey(key); }

}  // namespace

uint64_t LayoutElement::s_readings = 0;

// The pointer returned is borrowed: the element's memo owns the reading, so callers must not
// release it. A null element gives null.
const LayoutElement* LayoutElement::of(eng::Dictionary* element) {
    if (!element) return nullptr;
    // The address of kMemoOwner is the key, not its value, so it cannot clash with another owner's
    // memo.
    auto* kept = static_cast<LayoutElement*>(element->getMemo(&kMemoOwner));
    if (kept && kept->stillHolds()) return kept;
    LayoutElement* reading = eng::Construction::make<LayoutElement>();
    reading->read(element);
    // A stale reading someone still looks at lives to the end of the frame step.
    if (eng::Ref* stale = element->getMemo(&kMemoOwner)) {
        stale->retain();
        stale->autorelease();
    }
    // The stale reading must have its extra reference by now, because this call puts the new one
    // in its place.
    element->setMemo(&kMemoOwner, reading);
    // Drops the reference from make, leaving the memo as the owner.
    reading->release();
    // Counts readings made, not calls: a call answered from the memo returns earlier.
    ++s_readings;
    return reading;
}

// Returns a reference into the engine string, or to a shared empty text when the key is missing or
// holds something other than a string. A string asked for twice is recorded twice, in the list and
// in the sum alike, so the later comparison still balances.
const std::string& LayoutElement::text(const eng::Dictionary* dict, const std::string& key) {
    static const std::string kNone;
    const eng::String* found = dict ? eng::String::cast(dict->objectForKey(key)) : nullptr;
    if (!found) return kNone;
    texts.push_back(found);
    textEdits += found->getEditCount();
    return found->getText();
}

// A missing key is converted like an empty text, so the number alone does not tell whether the key
// was there; that is what the has flags are for.
float LayoutElement::number(const eng::Dictionary* dict, const std::string& key) {
    return static_cast<float>(eng::String::doubleOf(text(dict, key)));
}

eng::Dictionary* LayoutElement::section(eng::Dictionary* element, const std::string& key) {
    eng::Dictionary* found = eng::Dictionary::cast(element->objectForKey(key));
    // A nested dictionary can change without the element itself changing, so its version is kept
    // for stillHolds.
    if (found) sections.push_back({found, found->getVersion()});
    return found;
}

LayoutElement::Move LayoutElement::readMove(eng::Dictionary* element, const std::string& key) {
    Move move;
    eng::Dictionary* dict = section(element, key);
    // Without the section the move keeps its default values and present stays as it was
    // initialised.
    if (!dict) return move;
    move.present = true;
    move.x = number(dict, kXKey);
    move.y = number(dict, kYKey);
    move.delay = number(dict, kDelayKey);
    move.duration = number(dict, kDurationKey);
    move.easing = easingNamed(text(dict, kEasingKey));
    return move;
}

void LayoutElement::read(eng::Dictionary* element) {
    // Taken before the first text is read, so an edit made after this point makes the next check
    // compare the strings instead of taking the shortcut.
    checkedAtEdits = eng::String::editCountOfAll();
    typeText = text(element, kTypeKey);
    type = typeNamed(typeText);
    name = text(element, kNameKey);
    parent = text(element, kParentKey);

    const std::string& asset = text(element, kAssetImageKey);
    // The name must be read before this line, as it stands in for a missing or empty
    // "asset_image". An element named "play" shows "play.png", but with "asset_image" set to
    // "btn_play" it shows "btn_play.png".
    picture = (asset.empty() ? name : asset) + ".png";
    hasDisabledImage = has(element, kDisabledImageKey);
    if (hasDisabledImage) disabledPicture = text(element, kDisabledImageKey) + ".png";
    // The string object itself is kept, not a copy of its text, so it is recorded here by hand in
    // the way text would do it.
    responseScreen = eng::String::cast(element->objectForKey(kButtonResponseScreenKey));
    if (responseScreen) {
        texts.push_back(responseScreen);
        textEdits += responseScreen->getEditCount();
    }

    hasFontSize = fontSizeNamed(text(element, kFontSizeKey), fontSize);
    hasFontStyle = fontStyleNamed(text(element, kFontStyleKey), fontStyle);
    hasFontColor = has(element, kFontColorKey);
    if (hasFontColor) fontColor = convertToColorFromHEX(text(element, kFontColorKey));

    hasWidth = has(element, kWidthKey);
    // Read even without the key, so hasWidth decides whether the number means anything; the same
    // goes for height.
    width = number(element, kWidthKey);
    hasHeight = has(element, kHeightKey);
    height = number(element, kHeightKey);
    const std::string& hex = text(element, kColorKey);
    // Only the length is tested: "ff8800" is taken as a colour, while "#ff8800" has seven
    // characters and leaves color unset.
    hasSixDigitColor = hex.size() == 6;
    if (hasSixDigitColor) color = convertToColorFromHEX(hex);

    stretchToWidth = has(element, kStretchToWidthKey) && eng::String::boolOf(text(element, kStretchToWidthKey));
    hasScale = has(element, kScaleKey);
    // Read only when the key is there, unlike width, so a missing scale keeps the field's initial
    // value. The two axis scales below work the same way.
    if (hasScale) scale = number(element, kScaleKey);
    hasScaleX = has(element, kScaleXKey);
    if (hasScaleX) scaleX = number(element, kScaleXKey);
    hasScaleY = has(element, kScaleYKey);
    if (hasScaleY) scaleY = number(element, kScaleYKey);

    // An element without a "position" dictionary keeps the initial position values.
    if (eng::Dictionary* placement = section(element, kPositionKey)) {
        position.x = number(placement, kXKey);
        position.y = number(placement, kYKey);
        position.landscapeX = number(placement, kLandscapeXKey);
        position.landscapeY = number(placement, kLandscapeYKey);
        position.anchorX = number(placement, kAnchorXKey);
        position.anchorY = number(placement, kAnchorYKey);
        position.landscapeAnchorX = number(placement, kLandscapeAnchorXKey);
        position.landscapeAnchorY = number(placement, kLandscapeAnchorYKey);
    }
    tranIn = readMove(element, kTranInKey);
    tranOut = readMove(element, kTranOutKey);

    // Only the exact word counts; a missing key or any other text leaves the flag false.
    rewardButtonHidden = text(element, kRewardButtonVisibilityKey) == "hidden";
    storeButtonDisabled = text(element, kStoreButtonStateKey) == "disabled";
}

bool LayoutElement::stillHolds() const {
    // The element itself is unchanged, or its memo would be gone: the sections it holds are alive.
    for (const Section& held : sections)
        if (held.dict->getVersion() != held.version) return false;
    const uint64_t all = eng::String::editCountOfAll();
    // If no engine string was edited since the last check, none of the recorded ones was, so the
    // walk below is skipped.
    if (all == checkedAtEdits) return true;
    uint64_t edits = 0;
    for (const eng::String* read : texts) edits += read->getEditCount();
    // Two strings recorded at 3 and 1 edits give a sum of 4; if one now stands at 2 edits, the sum
    // is 5 and the reading is stale.
    if (edits != textEdits) return false;
    // Remembers the new total, so edits to unrelated strings cost one walk. If the total went from
    // 100 to 140 elsewhere, the next check at 140 returns early.
    checkedAtEdits = all;
    return true;
}
