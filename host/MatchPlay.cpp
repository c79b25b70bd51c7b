/*
 * Plays the match that is already running as an automated player and logs its course.
 * playRunningMatch waits for the match scene, gives a MatchDriver a chooser that decides ball by
 * ball between a tap and a miss, and then plays either a set number of deliveries or the whole
 * match. The reporting hooks are attached before play starts and print as the driver advances; the
 * closing report comes from the numbers the driver copied at the end event.
 */
#include "host/MatchPlay.h"

#include <memory>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "host/HostSession.h"
#include "host/MatchDriver.h"
#include "host/ScreenView.h"

namespace host {

namespace {

// Balls the player taps at his chosen frame before he tires.
constexpr int kTappedBeforeTiring = 24;
// Frames before the sweet spot at which the tired player taps: as far off as
// a tap can be and still be played.
constexpr int kTiredTapEarly = 5;
// Frames the match scene may take to come: its set-up.
constexpr int kArrivalFrames = 600;

}  // namespace

// Both callbacks stay in the driver after this function returns, hence the shared counter. The
// view has to outlive the play, and any observer set earlier for the same two hooks is replaced.
void reportBallByBall(autoplay::MatchDriver& driver, ScreenView* view) {
    auto reported = std::make_shared<int>(0);
    driver.onFrame([reported, &driver, view](GamePlay*) {
        if (view) view->refresh();
        // The hook can run several times in one frame; comparing the counts prints each booked
        // delivery once.
        if (driver.deliveriesPlayed() == *reported) return;
        *reported = driver.deliveriesPlayed();
        Match* match = Match::getInstance();
        eng::log("host: ball %d: %u/%u after %u balls", *reported, match->getMatchScore(), match->getWicketsFallen(),
                 match->getBallsPlayed());
    });
    // What the player reads on the HUD once each ball is closed.
    driver.onBallCompleted([](const autoplay::HudReading& hud) {
        if (!hud.present) return;
        std::string over;
        // Labels of "1" and "4" with four empty ones print as [1][4][][][][].
        for (const std::string& ball : hud.currentOver) over += "[" + ball + "]";
        eng::log("host: HUD: %s | %s | %s %s | %s", hud.score.c_str(), hud.overs.c_str(), hud.rateCaption.c_str(),
                 hud.rateValue.c_str(), over.c_str());
    });
}

void reportMatchEnd(const autoplay::EndNumbers& end) {
    eng::log("host: match over: %u runs for %u wickets from %u balls (%u fours, %u sixes, %u dot balls)", end.score,
             end.wickets, end.balls, end.fours, end.sixes, end.dots);
    eng::log(
        "host: end record: level type %d; %u singles, %u twos, %u threes, %u boundaries; %u consecutive sixes, %u "
        "consecutive boundaries, %u perfect overs; %zu batsmen, %zu ball-by-ball entries",
        end.levelType, end.singles, end.twos, end.threes, end.boundaries, end.consecutiveSixes,
        end.consecutiveBoundaries, end.perfectOvers, end.batsmen, end.slogEntries);
}

bool playRunningMatch(const PlayChoices& choices, ScreenView* view) {
    // Takes no step at all when the scene is already there.
    for (int frame = 0; frame < kArrivalFrames && !autoplay::MatchDriver::scene(); ++frame) {
        stepFrame();
        if (view) view->refresh();
    }
    if (!autoplay::MatchDriver::scene()) {
        eng::log("host: no match is running");
        return false;
    }
    Match* match = Match::getInstance();
    // Wickets fallen and regained when the player starts missing: he misses until one more falls.
    struct Missing {
        // -1 means not yet sampled, since 0 is a real count.
        long wicketsAtStart = -1;
        bool fell = false;
    };
    // Shared so that the state carries over between calls, even if the chooser itself is copied.
    auto missing = std::make_shared<Missing>();
    autoplay::MatchDriver driver({});
    // The driver may ask about the same ball many times, so a repeated question must not upset the
    // state: the starting count is sampled once and fell, once true, stays true.
    driver.setDeliveryChooser([choices, match, missing](int index) {
        const int number = index + 1;
        if (choices.missFrom > 0 && number >= choices.missFrom && !missing->fell) {
            // Regained wickets are added so that a fall still shows after a regain has lowered the
            // fallen count. Going from 2 fallen and 0 regained to 2 fallen and 1 regained moves
            // the sum from 2 to 3, which ends the missing.
            const long wickets = static_cast<long>(match->getWicketsFallen()) + match->getRegainWicketCount();
            if (missing->wicketsAtStart < 0) missing->wicketsAtStart = wickets;
            missing->fell = wickets != missing->wicketsAtStart;
            if (!missing->fell) return autoplay::MatchDriver::leave();
        }
        // Balls 1 to 24 use the chosen frame, and ball 25 onwards the tired one. The ball on which
        // the wicket is first noticed is tapped too.
        return autoplay::MatchDriver::tapEarly(number <= kTappedBeforeTiring ? choices.tapEarly : kTiredTapEarly);
    });
    driver.setRegainByVideo(choices.regainByVideo);
    // The driver steps the director itself and not through stepFrame(), so the wait for other
    // threads has to be hooked in here.
    driver.onStep([] { waitForThreads(); });
    reportBallByBall(driver, view);
    eng::log("host: the player plays the match, tapping %d frames before the sweet spot%s%s", choices.tapEarly,
             choices.missFrom > 0 ? eng::format(", missing from ball %d until a wicket falls", choices.missFrom).c_str()
                                  : "",
             choices.regainByVideo ? ", taking a regain offer by its video" : "");
    // With no number of deliveries given, the match is played to its end.
    if (choices.deliveries > 0) {
        const bool played = driver.playDeliveries(static_cast<int>(choices.deliveries));
        if (view) view->refresh();
        // Checked before played, which is also true when the match ended before the count was
        // reached.
        if (driver.endEvents() > 0) {
            reportMatchEnd(driver.end());
        } else if (played) {
            eng::log("host: %d deliveries played; the match goes on", driver.deliveriesPlayed());
        } else {
            eng::log("host: the deliveries were not played");
        }
        return played;
    }
    const bool ended = driver.playToEnd();
    // The loop stops right after the step that brought the end event, without another observer
    // call, so the last frame is shown here.
    if (view) view->refresh();
    if (!ended) {
        eng::log("host: the match did not end");
        return false;
    }
    reportMatchEnd(driver.end());
    return true;
}

}  // namespace host
