#pragma once
// The card that introduces the bowler of the coming over: his name, arm and
// style, how he holds the ball, his movement and pace, a rating badge when
// the level rates bowlers, and the level's short description. In the arcade
// events it shows the event's logo instead. A page of the between-overs
// pager only: it reads the match once, when it is made, and has no buttons.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/CardBuild.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/InGameElementsLayoutElements.h"

namespace eng {
class Dictionary;
class Sprite;
}  // namespace eng

class MatchStartData;

class BowlerIntro : public KXBaseLayer, public CardInSteps {
public:
    static constexpr const char* kLayoutName = "bowler_intro";
    static constexpr const char* kPanelName = LayoutElements::bowler_intro::PANEL_Bowler_Intro;
    static constexpr const char* kDescriptionLabelName = LayoutElements::bowler_intro::level_description_label;
    static constexpr const char* kNameLabelName = LayoutElements::bowler_intro::bowler_name_label;
    static constexpr const char* kStyleLabelName = LayoutElements::bowler_intro::bowler_style_label;
    static constexpr const char* kMovementLabelName = LayoutElements::bowler_intro::bowler_movement_label;
    static constexpr const char* kPaceLabelName = LayoutElements::bowler_intro::bowler_pace_label;
    static constexpr const char* kPictureFolder = "BowlerIntro/";
    static constexpr const char* kRatingBadge = "BADGE_Bowler_Rating.png";

    static BowlerIntro* create(const std::string& description);
    // Made without its layout and bowler, which buildNextStep adds.
    static BowlerIntro* createInSteps(const std::string& description);
    // Made by its row of the screen table.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~BowlerIntro() override;

    using KXBaseLayer::init;
    bool init(const std::string& description);
    bool buildNextStep() override { return build.runNext(); }
    void loadScreenAssets(const std::string& description);
    // The bowler of the current over, drawn from his entry of the table.
    void showBowlerData(eng::Dictionary* table);
    // The pictures the card shows of a bowler of that bowl-code entry: how he
    // holds the ball (skin, ball of the colour, hand), then his movement and pace.
    struct BowlerPictures {
        std::string hold[3];
        std::string movement, pace;
    };
    static BowlerPictures picturesFor(eng::Dictionary* entry, bool leftArm, const std::string& ballColour);

    // Keyed by bowl style; null in the arcade events or when the document is missing.
    eng::Dictionary* getBowlCodes() const { return bowlCodes; }
    eng::Sprite* getPanel() const { return panel; }

private:
    friend struct eng::Construction;
    BowlerIntro() = default;

    // The steps of the build; false when the layer cannot be made.
    bool prepareBuild(const std::string& description, bool overFrames);
    eng::Sprite* addPanelPicture(const std::string& file, const eng::Vec2& position);
    void setLabelText(const char* name, const std::string& text);

    eng::Dictionary* bowlCodes = nullptr;  // retained
    eng::Sprite* panel = nullptr;          // the scene graph's
    MatchStartData* matchStartData = nullptr;
    CardBuild build;
};
