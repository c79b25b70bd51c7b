#pragma once
// The base of the two result screens: the booked match's model, the ads
// delegate, the payout that runs once, the dollars flown from a reward panel
// to the currency display and the way back to the shell with "next" or
// "restart".
#include <functional>
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Widgets/RewardFlightTracker.h"
#include "Classes/UserDataManager/OwedRewards.h"

class KXPostGameScreenModel;

class KXPostGameScreen : public KXBaseLayer {
public:
    static constexpr const char* kDollarPicture = "Dollar.png";
    static constexpr unsigned kCoinsPerFlight = 8;
    static constexpr float kFlightStep = 0.1f;
    static constexpr unsigned kFlightRepeats = 7;
    static constexpr float kLeaveDelay = 0.5f;

    ~KXPostGameScreen() override;

    // Shows the result the model holds; the screen keeps the model.
    virtual void showResults(KXPostGameScreenModel* model) = 0;
    // Hands the screen the operation that adds dollars; kept by the endless screen only.
    virtual void setAddCurrencyCallbacks(std::function<void(unsigned)> addCurrency) { (void)addCurrency; }

    void rewardAnimIterated(unsigned int total, std::string id) override;
    // Once the payout has begun the currency display keeps its amount but
    // offers neither the store nor a video: either would fly coins of its own.
    void checkAndDisplayHUDs() override;

    KXPostGameScreenModel* getModel() const { return model; }
    bool isPayoutStarted() const { return payoutStarted; }
    bool hasLeft() const { return left; }

    // The overs of the balls the way the analytics write them: whole overs
    // plus a tenth a ball, "%f" (15 balls read "2.300000").
    static std::string oversText(unsigned balls);

protected:
    KXPostGameScreen() = default;

    // The shell's ads; a result screen that reads more calls this first.
    bool prepareScreen(const ScreenContext& context) override;
    // Retains the model; false when there is none or one is kept already.
    bool keepModel(KXPostGameScreenModel* shown);
    // The first press starts the payout, whatever the amount; false for any later one.
    bool beginPayout();
    // Flies one dollar from the icon (placed in the icon's parent) to the
    // currency display of the destination screen, above the z given. A coin
    // that cannot be made still counts as landed, so the flight ends.
    void flyDollar(eng::Node* icon, int zOrder, ScreenName destination, const std::string& id);
    // Whether a completion event (or the direct call, null) is this screen's to act on.
    bool claimCompletion(eng::EventCustom* event);
    void scheduleFlight(const std::function<void(float)>& step, const std::string& key, const std::string& id);
    // Pays through the model and counts the payment until its write has
    // ended: a screen says an amount is paid only once the save holds it.
    void payThroughModel(OwedRewards::Kind kind, unsigned amount);
    // Whether a payment's write is still under way; a stage that is due then
    // waits, and stageDue runs once the last one has ended.
    bool waitsForPayment(std::function<void()> stageDue);
    // Sets the UI state none and reports "next" or "restart", once.
    void leave(bool toNext);
    void setLabelText(const char* name, const std::string& text);

    OpenAdsScreenFunc ads;
    KXPostGameScreenModel* model = nullptr;
    RewardFlightTracker flights;

private:
    bool payoutStarted = false;
    bool left = false;
    unsigned unsettledPayments = 0;
    std::function<void()> dueOnceSettled;
};
