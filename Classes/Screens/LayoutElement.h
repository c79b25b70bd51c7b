#pragma once
// One element object of the layout document as read once: its type, names,
// pictures, label font, colour-layer size, scale, placement and transitions,
// with every text that is a number already converted. The screen base and
// the layout manager build and place nodes from this reading instead of
// looking the keys up and converting the texts again for every node of
// every screen they build.
//
// The reading is kept with the element's dictionary and made afresh as soon
// as the dictionary, one of its sections ("position", "tran_in",
// "tran_out") or one of the texts it read has changed, so it always says
// what the element says now. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "KX-Common/Utilities/support.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

class LayoutElement : public eng::Ref {
public:
    // By "type"; Other for any type the screen base leaves to the screens.
    enum class Type {
        Other,
        Sprite,
        Label,
        Button,
        LayerColor,
        PlaceholderNode,
        Banner,
        DisableLayerOffset,
        CurrencyHud,
        PopUp,
    };
    // By "easing": the five curves of the layout manager, or none.
    enum class Easing { None, QuadEaseOut, QuadEaseIn, ElasticIn, BackInOut, BounceOut };

    // "position": fractions and anchors, 0 where absent.
    struct Placement {
        float x = 0.0f;
        float y = 0.0f;
        float landscapeX = 0.0f;
        float landscapeY = 0.0f;
        float anchorX = 0.0f;
        float anchorY = 0.0f;
        float landscapeAnchorX = 0.0f;
        float landscapeAnchorY = 0.0f;
    };
    // "tran_in" or "tran_out".
    struct Move {
        bool present = false;
        float x = 0.0f;
        float y = 0.0f;
        float delay = 0.0f;
        float duration = 0.0f;
        Easing easing = Easing::None;
    };

    // The reading of the element, made now when it has none or its reading
    // is stale; null only for a null element.
    static const LayoutElement* of(eng::Dictionary* element);
    // How many readings have been made, for tests of what is kept.
    static uint64_t readingsMade() { return s_readings; }
    // The curve of an "easing" text; None for any other text.
    static Easing easingNamed(const std::string& text);

    ~LayoutElement() override = default;

    Type type = Type::Other;
    std::string typeText;  // "type"
    std::string name;      // "name"
    std::string parent;    // "parent"

    // "asset_image" (or, when absent or empty, "name") with ".png" appended.
    std::string picture;
    bool hasDisabledImage = false;
    std::string disabledPicture;  // "disabled_image" with ".png" appended
    // "button_response_screen" when it is a text; its characters are the element's.
    const eng::String* responseScreen = nullptr;

    // Labels: "font_size" and "font_style" when they name a size or style.
    bool hasFontSize = false;
    FontSize fontSize = FONT_SIZE_BODY;
    bool hasFontStyle = false;
    FontStyle fontStyle = FONT_STYLE_0;
    bool hasFontColor = false;
    eng::Color3B fontColor;

    // Colour layers: "width", "height" and a "color" of six characters.
    bool hasWidth = false;
    float width = 0.0f;
    bool hasHeight = false;
    float height = 0.0f;
    bool hasSixDigitColor = false;
    eng::Color3B color;

    // Scale: "stretch_to_width" (present, and true), "scale", "scale_x", "scale_y".
    bool stretchToWidth = false;
    bool hasScale = false;
    float scale = 1.0f;
    bool hasScaleX = false;
    float scaleX = 1.0f;
    bool hasScaleY = false;
    float scaleY = 1.0f;

    Placement position;
    Move tranIn;
    Move tranOut;

    // "is_currency_hud_needed": "reward_btn_visibility" is "hidden", "store_btn_state" is "disabled".
    bool rewardButtonHidden = false;
    bool storeButtonDisabled = false;

private:
    friend struct eng::Construction;
    LayoutElement() = default;

    void read(eng::Dictionary* element);
    Move readMove(eng::Dictionary* element, const std::string& key);
    // The text under the key ("" when absent or not a text), noted as read.
    const std::string& text(const eng::Dictionary* dict, const std::string& key);
    float number(const eng::Dictionary* dict, const std::string& key);
    eng::Dictionary* section(eng::Dictionary* element, const std::string& key);
    // Whether the sections and texts read are as they were.
    bool stillHolds() const;

    struct Section {
        const eng::Dictionary* dict;
        uint32_t version;
    };
    std::vector<Section> sections;
    std::vector<const eng::String*> texts;
    uint64_t textEdits = 0;
    // The count of every text's edits when the texts were last seen unchanged.
    mutable uint64_t checkedAtEdits = 0;

    static uint64_t s_readings;
};
