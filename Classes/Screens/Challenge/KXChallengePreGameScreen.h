#pragma once
// The popup that presents one challenge before its match: the header of its
// level type, its name, number and description, the stumps of the stars
// already earned, the personal best and a narrative avatar. Play starts the
// match through the shell; back closes the popup. The first-play tutorial
// shows it too, for the tutorial level, with callbacks of its own.
#include <string>

#include "Classes/Screens/Challenge/ChallengeLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/DataModels/LevelEnums.h"

class CLevelData;

class KXChallengePreGameScreen : public KXBaseLayer {
public:
    static constexpr const char* kPanelName = LayoutElements::level_preGame::PANEL_PopUp;
    static constexpr const char* kHeaderName = LayoutElements::level_preGame::PANEL_PreGame_Header_Boundaries;
    static constexpr const char* kDescriptionName = LayoutElements::level_preGame::level_description_label;
    static constexpr const char* kLevelNameName = LayoutElements::level_preGame::level_name_label;
    static constexpr const char* kLevelNumberName = LayoutElements::level_preGame::level_number_label;
    static constexpr const char* kAvatarName = LayoutElements::level_preGame::AVATAR_Orsel_Narrative;
    static constexpr const char* kPlayName = LayoutElements::level_preGame::BTN_Play;
    // The personal best, a label of the popup's own on the header.
    static constexpr const char* kBestLabelName = "personal_best_label";
    static constexpr const char* kStumpsName = "stars_earned_stumps";
    static constexpr const char* kScreenHopEvent = "shellScreenHop";

    // The table's factory: the level of its ChallengePreGameArguments, with the shell's analytics;
    // announces the change of screen ("shellScreenHop") when it succeeds.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXChallengePreGameScreen() override;

    void backButtonPressed(eng::Ref* sender) override;
    void playButtonPressCallback(eng::Ref* sender);

    // The header picture of a level type, without ".png"; empty for a type without one.
    static std::string headerTextureFor(level_type type);
    // The personal best as shown: last man standing's finishing place gets its ordinal suffix.
    static std::string personalBestText(level_type type, int best);

    void settingHeaderTexture(CLevelData* level);
    void addingLevelDetails(CLevelData* level);
    void addingStarsForSelectedLevel(int stars);
    CLevelData* getLevel() const { return level; }

protected:
    // Refuses a popup without a level.
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override {
        return {{kPlayName, handler(&KXChallengePreGameScreen::playButtonPressCallback)}};
    }
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXChallengePreGameScreen() = default;

    CLevelData* level = nullptr;  // retained
};
