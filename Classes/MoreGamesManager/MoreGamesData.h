#pragma once
// One of the maker's other games as the more-games scene lists it: its name,
// texts, icon, store page, trailer, Android package and whether it is paid.
#include <string>

#include "engine/DataTree.h"

class MoreGamesData : public eng::Ref {
public:
    // Autoreleased game, or null when one of its seven required texts is missing.
    static MoreGamesData* create(eng::Dictionary* game);
    ~MoreGamesData() override = default;
    bool initializeMoreGamesModelDataObject(eng::Dictionary* game);

    bool isPaidGame() const { return _paid; }
    std::string getGameName() const { return m_strGameName; }
    std::string getGameDescription() const { return m_strGameDescription; }
    std::string getWhatsNewDescription() const { return m_strWhatsNew; }
    std::string getGameIconUrl() const { return m_strGameIconUrl; }
    std::string getGameStoreUrl() const { return m_strGameStoreUrl; }
    std::string getGameTrailerUrl() const { return m_strGameTrailerUrl; }
    std::string getPackageNameOfGame() const { return m_strPackageNameOfApp; }
    std::string getCustomUrl() const { return m_strCustomUrl; }

private:
    friend struct eng::Construction;
    MoreGamesData() = default;

    bool _paid = false;
    std::string m_strGameName;
    std::string m_strGameDescription;
    std::string m_strWhatsNew;
    std::string m_strGameIconUrl;
    std::string m_strGameStoreUrl;
    std::string m_strGameTrailerUrl;
    std::string m_strPackageNameOfApp;
    std::string m_strCustomUrl;
};
