/*
 * Sets up a running scene and a started level for the card tests, and reads the resulting node
 * tree for them. SetUp adds search paths, a view and a scene to the base fixture. startLevel turns
 * a CardLevel into level data, announces the match by event and begins the first over. TearDown
 * resets the director and then releases the levels that startLevel retained. The remaining helpers
 * collect texts and picture names from nodes without changing them.
 */
#include "match/pager/PagerFixture.h"

#include "Classes/AppLifecycle.h"
#include "Classes/LevelManager/CLevelData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "match/BallAnimationPaths.h"

namespace pagertest {

void PagerFixture::SetUp() {
    MatchFixture::SetUp();
    // The application's own resource folders come first in the list, followed by the sounds and
    // the ball animations.
    std::vector<std::string> paths = AppLifecycle::resourceSearchPaths();
    paths.push_back("Sounds/");
    for (const std::string& path : kxtest::ballAnimationSearchPaths()) paths.push_back(path);
    useSearchPaths(paths);
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::createWithName("pager test view");
    view->setFrameSize(1536.0f, 2048.0f);
    // The view is in place before the scene runs, and one frame is stepped so that tests begin
    // with a scene that has already been through a frame.
    director->setOpenGLView(view);
    scene = eng::Scene::create();
    director->runWithScene(scene);
    director->stepFrame();
}

void PagerFixture::TearDown() {
    // The pointer is cleared first because the reset ends the scene's run. Levels are released
    // after the reset, once the director has let go of what was on screen.
    scene = nullptr;
    eng::Director::getInstance()->resetForTests();
    for (CLevelData* level : _cardLevels) level->release();
    _cardLevels.clear();
    MatchFixture::TearDown();
}

MatchStartData* PagerFixture::startLevel(const CardLevel& level, eng::Dictionary* opponents) {
    // Numbers and flags are written as JSON strings, so 2 overs become "overs": "2". Text fields
    // are inserted unescaped and must not contain quotes or backslashes.
    const std::string entry = "{\"id\": \"7\", \"number\": \"7\", \"type\": \"" + level.type + "\", \"overs\": \"" +
                              std::to_string(level.overs) + "\", \"target\": \"" + std::to_string(level.target) +
                              "\", \"bowling_team\": \"" + level.bowlingTeam + "\", \"bowling_index\": \"" +
                              level.bowlingIndex + "\", \"scorecard\": \"" + level.scorecard +
                              "\", \"bowler_rating\": \"" + (level.bowlerRating ? "true" : "false") +
                              "\", \"short_description\": \"" + level.shortDescription +
                              "\", \"stadium\": {\"sky\": \"BG_Sky_day.png\", \"stadium\": \"BG_Stadium_small.png\"},"
                              " \"stars\": {\"one\": \"30\", \"two\": \"20\", \"three\": \"10\", \"unit\": \"runs\"}}";
    CLevelData* data = CLevelData::create(convertJsonStringToDictionary(entry));
    if (!data) return nullptr;
    // The level is retained and recorded at once, so TearDown releases it even if the start data
    // below cannot be created.
    data->retain();
    _cardLevels.push_back(data);
    data->setBattingAndBowlingTeamObjects(false);
    MatchStartData* start = MatchStartData::create(data, 1.0f);
    if (!start) return nullptr;
    // The opponents' scores have to be in the start data before the event below hands it to the
    // listeners.
    if (opponents) start->updateLastManStandingOpponentsScores(opponents);
    Match::getInstance()->setIsTutorialMode(true);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    // Begins the first over, so a test can play balls straight after this returns.
    startOver();
    return start;
}

// Gives each named opponent the same result for each ball: {"Elm", "1"} with 18 balls becomes a
// list of eighteen "1" strings. A count of 0 gives empty lists.
eng::Dictionary* PagerFixture::steadyOpponents(const std::vector<std::pair<std::string, std::string>>& perBall,
                                               int balls) {
    eng::Dictionary* opponents = eng::Dictionary::create();
    for (const auto& [name, result] : perBall) {
        eng::Array* results = eng::Array::create();
        for (int ball = 0; ball < balls; ++ball) results->addObject(eng::String::create(result));
        opponents->setObject(results, name);
    }
    return opponents;
}

void PagerFixture::stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }

// Walks the tree depth first, so a label comes before the labels nested inside it. The node itself
// is not included, and null gives an empty list.
std::vector<eng::Label*> PagerFixture::labelsUnder(eng::Node* node) {
    std::vector<eng::Label*> found;
    if (!node) return found;
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) found.push_back(label);
        for (eng::Label* inner : labelsUnder(child)) found.push_back(inner);
    }
    return found;
}

std::vector<std::string> PagerFixture::textsUnder(eng::Node* node) {
    std::vector<std::string> texts;
    for (eng::Label* label : labelsUnder(node)) texts.push_back(label->getString());
    return texts;
}

// Returns the first exact match in the order of labelsUnder, or null if there is none.
eng::Label* PagerFixture::labelWithText(eng::Node* node, const std::string& text) {
    for (eng::Label* label : labelsUnder(node))
        if (label->getString() == text) return label;
    return nullptr;
}

// Null and nodes that are not sprites give an empty string.
std::string PagerFixture::pictureOf(eng::Node* node) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return "";
    const std::string path = sprite->getTexturePath();
    // Pictures live under "<resource folder>/iPhonehd/".
    const std::string marker = "/iPhonehd/";
    // The last marker counts, so "res/iPhonehd/Scorecard/a.png" becomes "Scorecard/a.png". A path
    // without the marker comes back whole.
    const size_t at = path.rfind(marker);
    return at == std::string::npos ? path : path.substr(at + marker.size());
}

// Lists the sprites among the direct children in child order and ignores deeper ones, so tests can
// compare the order of layers.
std::vector<std::string> PagerFixture::childPictures(eng::Node* node) {
    std::vector<std::string> pictures;
    if (!node) return pictures;
    for (eng::Node* child : node->getChildren())
        if (dynamic_cast<eng::Sprite*>(child)) pictures.push_back(pictureOf(child));
    return pictures;
}

}  // namespace pagertest
