#pragma once
// The challenge selection: the column of level tiles, the total stars, the
// logo and the two batsmen that lead to their attributes. When the last match
// unlocked a level, its padlock breaks on its tile and the tile is revealed;
// afterwards (or 0.5 s after opening when nothing was unlocked) the shell
// offers its next prompt. An open tile hands its level id to the shell.
#include <string>

#include "Classes/Screens/Challenge/ChallengeLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "KX-Common/DataModels/LevelEnums.h"

class CLevelData;
class KXChallengeSelectScreenModel;
class KXChallengesPage;
class SpriteButton;
namespace eng {
struct SkeletonEvent;
}

class KXChallengeSelectScreen : public KXBaseLayer {
public:
    static constexpr const char* kTotalStarsLabelName = LayoutElements::challenge_select::total_stars_earned_label;
    static constexpr const char* kLogoName = LayoutElements::challenge_select::LOGO_large;
    static constexpr const char* kLockBreakName = "breaking_lock";
    static constexpr const char* kRevealEvent = "sfx_padlock_after_break";
    static constexpr float kLockBreakDelay = 0.2f;
    static constexpr float kPromptDelay = 0.5f;

    // The table's factory: the model of its ChallengeSelectArguments. Null, with the assertion
    // line "FATAL ERROR: Failed to create KXChallengeSelectScreen", when it fails.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXChallengeSelectScreen() override;

    void show() override { KXBaseLayer::show(); }
    void backButtonPressed(eng::Ref* sender) override;

    void updateTotalStarsEarned(unsigned stars);
    std::string getChallengeTypeAsset(level_type type) const;
    void addChallengeNumberLabelToChallengeButton(unsigned number, SpriteButton* tile) const;
    // The loaded tile of a level id; null for an empty id or a row not loaded.
    SpriteButton* getChallengeButton(const std::string& levelId) const;
    void showBreakingLocksAnimation(float unused);
    void showDialogWithDelay(float unused);
    void challengeSelected(eng::Ref* sender);
    void tavinsButtonCallback(eng::Ref* sender);
    void orselsButtonCallback(eng::Ref* sender);

    KXChallengesPage* getChallengePage() const { return challengePage; }
    SpriteButton* getUnlockedLevelTile() const { return unlockedLevelTile; }

protected:
    // Refuses a screen without a model, navigation or currency display.
    bool prepareScreen(const ScreenContext& context) override;
    void screenBuilt() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXChallengeSelectScreen() = default;
    void addChallengePage(KXChallengeSelectScreenModel* model);
    void challengeLockBreakEventListener(int trackIndex, const eng::SkeletonEvent& event);
    void challengeLockBreakEndListener(int trackIndex);

    unsigned totalChallengeLevels = 0;
    SpriteButton* unlockedLevelTile = nullptr;  // a descendant; null until the lock-break starts
    CLevelData* newlyUnlockedLevel = nullptr;   // retained
    KXChallengesPage* challengePage = nullptr;
    // The prompts after the home screen: the shell's.
    std::function<void()> showPrompts;
    KXChallengeSelectScreenModel* model = nullptr;  // the arguments', while the screen is made
};
