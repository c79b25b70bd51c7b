/*
 * Provides the game-services interface with operations that do nothing and fixed answers, so
 * shared game code can call it without platform checks. The only state is an optional, retained
 * dictionary that maps achievement names to ids.
 */
#include "KX-Common/Utilities/KXGameServices.h"

namespace KX {

GameServices* GameServices::getInstance() {
    // The static initialiser runs once, on the first call, so setupAchievements has finished
    // before any caller receives the object. The instance is kept until the process ends.
    static GameServices* instance = [] {
        auto* services = new GameServices();
        services->setupAchievements();
        return services;
    }();
    return instance;
}

GameServices::~GameServices() { eng::safeRelease(_achievements); }

void GameServices::setAchievements(eng::Dictionary* achievements) {
    if (achievements == _achievements) return;
    // The new dictionary is retained before the old one is released. If the old one held the last
    // reference to the new one, the reverse order would destroy it before it was stored.
    eng::safeRetain(achievements);
    eng::safeRelease(_achievements);
    _achievements = achievements;
}

void GameServices::setupAchievements() {}
void GameServices::loadFriends() {}
void GameServices::authenticateUser() {}
void GameServices::showLeaderBoard() {}
void GameServices::showLeaderBoardWithId(const std::string&) {}
void GameServices::submitScore(int) {}
void GameServices::issueChallenge(int) {}
void GameServices::respondToChallenges(int) {}
void GameServices::loginWithCallback(LoginSelector, eng::Ref*) {}
void GameServices::resetAchievements() {}
void GameServices::reportMultipleAchievement(eng::Array*) {}
void GameServices::signOut() {}
void GameServices::showAchievements() {}

bool GameServices::areChallengesAvailable() const { return false; }
bool GameServices::isUserAuthenticated() const { return false; }
bool GameServices::isSignedIn() const { return false; }
std::string GameServices::getUserName() const { return ""; }

std::string GameServices::getAchievementId(const std::string& name) const {
    // The null check is needed because no dictionary is set at construction.
    return _achievements ? _achievements->textForKey(name) : "";
}

void GameServices::reportAchievement(const std::string& name, double) {
    // The id is looked up as on platforms that have the service; there is nowhere to send it.
    (void)getAchievementId(name);
}

}  // namespace KX
