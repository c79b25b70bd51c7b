// The account service's answers: the first byte picks the completion (and
// whether the player is signed in anonymously), the rest is the body of a
// 200 answer. Whatever the body, the shell keeps a save model that writes,
// and the alerts and loaders it raises go again.
#include <string>

#include "Classes/AppLifecycle.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {

using Completion = void (KXShellController::*)(eng::HttpClient*, eng::HttpResponse*);

// A completion is paired with its request's tag because the tag can be the only difference: the
// first two rows call the same member function, once as "anonymous" and once as "facebook".
struct Answer {
    Completion completion;
    const char* tag;
};

// The first input byte is reduced to an index into this table, so adding, removing or moving a row
// changes which completion a stored input reaches.
const Answer kAnswers[] = {
    {&KXShellController::authenticateUserRequestCompleted, "anonymous"},
    {&KXShellController::authenticateUserRequestCompleted, "facebook"},
    {&KXShellController::addServiceToUserAccountRequestCompleted, "google"},
    {&KXShellController::syncUserDataRequestCompleted, ""},
    {&KXShellController::syncAnonymousUsersDataRequestCompleted, ""},
    {&KXShellController::createNewGlentAccountRequestCompleted, ""},
    {&KXShellController::resetGlentAccountPasswordRequestCompleted, ""},
    {&KXShellController::downloadFriendListFromServerRequestCompleted, ""},
    {&KXShellController::searchForGlentworksUserRequestCompleted, ""},
    {&KXShellController::followFriendsRequestCompleted, ""},
    {&KXShellController::downloadLevelLeaderboardsRequestCompleted, ""},
};
// Taken from the table, so a new row is reached without another edit. It serves as modulus and as
// divisor of the first byte.
constexpr size_t kAnswerCount = sizeof kAnswers / sizeof kAnswers[0];

}  // namespace

// The shell, its controllers and the settings live on from one input to the next, so what an input
// does can depend on those run before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    // Runs on the first call alone, even when that input is empty. The search paths set here
    // replace those of setUp.
    static eng::Scene* scene = [] {
        eng::FileUtils::getInstance()->setSearchPaths(AppLifecycle::resourceSearchPaths());
        eng::Director* director = eng::Director::getInstance();
        eng::GLView* view = eng::GLView::createWithName("fuzz view");
        view->setFrameSize(1536.0f, 2048.0f);
        director->setOpenGLView(view);
        eng::Scene* running = eng::Scene::create();
        // This reference is kept for the whole run, since the static pointer is used again after
        // the autorelease pool has been drained.
        running->retain();
        director->runWithScene(running);
        KXShellController* shell = KXShellController::getInstance();
        shell->installLevelDataController(new CLevelDataManager());
        auto* items = new ItemsDataManager();
        shell->installItemsDataController(items);
        items->initializeItemBundlesMap();
        shell->installUserDataController(new CUserDataManager());
        director->stepFrame();
        return running;
    }();
    if (size == 0) return 0;
    const Answer& answer = kAnswers[data[0] % kAnswerCount];
    // The quotient's parity gives the flag independently of the row: byte 14 picks row 3 (14 % 11)
    // and, as 14 / 11 is 1, sets it to true; byte 3 picks the same row with false.
    eng::UserDefault::getInstance()->setBoolForKey("anonymousLogin", (data[0] / kAnswerCount) % 2 == 1);
    const std::string body = fuzz::text(data + 1, size - 1);

    // Both objects are made with new and held here until the release calls that follow the
    // completion.
    auto* request = new eng::HttpRequest();
    request->setTag(answer.tag);
    auto* response = new eng::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    KXShellController* shell = KXShellController::getInstance();
    (shell->*answer.completion)(nullptr, response);
    response->release();
    request->release();

    CUserDataManager* users = shell->getUserDataControllerObject();
    // Checked after each answer: the save model must still exist and its write must report
    // success, otherwise the run stops here.
    if (!users || !users->getUserData() || !users->writeToUserDataJSON()) __builtin_trap();
    // The loader's removal comes 0.1 s on; the alerts go with the scene's children.
    eng::Director::getInstance()->stepSeconds(0.1);
    // Empties the scene so that nothing raised for this answer is still on it when the next one
    // comes.
    scene->removeAllChildren();
    eng::Director::getInstance()->stepFrame();
    fuzz::endInput();
    return 0;
}
