#pragma once
// The game-centre service (sign-in, leaderboards, achievements, challenges,
// friends). This platform has no such service: every operation is empty, the
// questions answer false or "", and achievement ids come from a dictionary that
// nothing fills here.
#include <string>

#include "engine/DataTree.h"

namespace KX {

class GameServices : public eng::Ref {
public:
    using LoginSelector = void (eng::Ref::*)();

    static GameServices* getInstance();
    ~GameServices() override;

    virtual eng::Dictionary* getAchievements() const { return _achievements; }
    // Retains the new dictionary and releases the previous one; the same one again changes nothing.
    virtual void setAchievements(eng::Dictionary* achievements);

    void setupAchievements();
    void loadFriends();
    void authenticateUser();
    void showLeaderBoard();
    void showLeaderBoardWithId(const std::string& leaderboardId);
    void submitScore(int score);
    void issueChallenge(int n);
    void respondToChallenges(int n);
    void loginWithCallback(LoginSelector selector, eng::Ref* target);
    void resetAchievements();
    void reportMultipleAchievement(eng::Array* achievements);
    void signOut();
    void showAchievements();

    bool areChallengesAvailable() const;
    bool isUserAuthenticated() const;
    bool isSignedIn() const;
    std::string getUserName() const;
    // The id stored under the name; "" without a dictionary or entry.
    std::string getAchievementId(const std::string& name) const;
    void reportAchievement(const std::string& name, double percent);

protected:
    GameServices() = default;

private:
    eng::Dictionary* _achievements = nullptr;
};

}  // namespace KX
