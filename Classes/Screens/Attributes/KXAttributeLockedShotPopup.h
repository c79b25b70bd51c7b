#pragma once
// The popup over the attributes screen that names the stylish shot a locked
// skill level holds and shows how far the batsman is from it: the batsman's
// overall points over the points required, the shot's icon, a progress bar.
#include <string>

#include "Classes/Screens/Attributes/AttributesLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"

// The display name of a stylish-shot id ("switch_hit" -> "SWITCH HIT"); "" for any other id.
std::string convertShotIDtoName(const std::string& shotId);

class KXAttributeLockedShotPopup : public KXBaseLayer {
public:
    static constexpr const char* kCloseName = LayoutElements::attributes_locked_shot_popup::BTN_Close;
    static constexpr const char* kShotNameLabel = LayoutElements::attributes_locked_shot_popup::locked_shot_name_value;
    static constexpr const char* kPointsLabel =
        LayoutElements::attributes_locked_shot_popup::unlocked_shot_points_value;
    static constexpr const char* kIconName = LayoutElements::attributes_locked_shot_popup::icon_shot;
    static constexpr const char* kTrackName =
        LayoutElements::attributes_locked_shot_popup::KxVR_Attributes_ProgBar_Empty;
    static constexpr const char* kFillPicture = "KxVR_Attributes_ProgBar_Fill.png";
    static constexpr const char* kClipName = "progress_clip";

    // The table's factory: the shot and points of its LockedShotArguments.
    static UIOverlay* createFromContext(const ScreenContext& context);

    void backButtonPressed(eng::Ref* sender) override;
    void closeButtonPressCallback(eng::Ref* sender);
    void closeLockedShotPopup();
    void loadScreenAssets(const std::string& shotId, unsigned points, unsigned required);

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override {
        return {{kCloseName, handler(&KXAttributeLockedShotPopup::closeButtonPressCallback)}};
    }
    void screenStarted() override;
    // The close button stands for the back key.
    BackKey backKey() override { return {kCloseName, true, nullptr}; }
    // The popup leaves the currency display as it is.
    bool tellsCurrencyDisplay() const override { return false; }

private:
    friend struct eng::Construction;
    KXAttributeLockedShotPopup() = default;

    LockedShotArguments shown;
};
