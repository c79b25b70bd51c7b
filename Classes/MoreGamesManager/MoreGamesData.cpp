/*
 * Turns one entry of the games document into a model object and refuses the entry when a text the
 * list needs is empty. The factory runs the initialiser on a new object, and the manager leaves
 * out an entry for which null comes back.
 */
#include "Classes/MoreGamesManager/MoreGamesData.h"

#include "engine/Log.h"
#include "engine/String.h"

MoreGamesData* MoreGamesData::create(eng::Dictionary* game) {
    auto* data = eng::create<MoreGamesData>(&MoreGamesData::initializeMoreGamesModelDataObject, game);
    if (!data) eng::log("ERROR: MoreGamesData::create failed to create and initialize a MoreGamesData object");
    return data;
}

bool MoreGamesData::initializeMoreGamesModelDataObject(eng::Dictionary* game) {
    // Null also stands for an array element that was no JSON object, because the manager passes on
    // the result of its dynamic_cast.
    if (!game) {
        eng::log("ERROR: Invalid input argument passed to MoreGamesData::initializeMoreGamesDataObject");
        return false;
    }
    // A JSON true reaches the tree as "1", so it reads as paid too.
    _paid = eng::String::uintOf(game->textForKey("paid")) == 1;
    m_strGameName = game->textForKey("name");
    m_strWhatsNew = game->textForKey("whatsNew");
    m_strCustomUrl = game->textForKey("customURL");
    m_strGameIconUrl = game->textForKey("imageURL");
    m_strGameStoreUrl = game->textForKey("downloadURL");
    m_strGameTrailerUrl = game->textForKey("videoURL");
    m_strGameDescription = game->textForKey("description");
    m_strPackageNameOfApp = game->textForKey("packageName");
    eng::log("m_strGameName: %s", m_strGameName.c_str());
    eng::log("m_strWhatsNew: %s", m_strWhatsNew.c_str());
    eng::log("m_strCustomUrl: %s", m_strCustomUrl.c_str());
    eng::log("m_strGameIconUrl: %s", m_strGameIconUrl.c_str());
    eng::log("m_strGameStoreUrl: %s", m_strGameStoreUrl.c_str());
    eng::log("m_strGameTrailerUrl: %s", m_strGameTrailerUrl.c_str());
    eng::log("m_strGameDescription: %s", m_strGameDescription.c_str());
    eng::log("m_strPackageNameOfApp: %s", m_strPackageNameOfApp.c_str());
    // The trailer link is left out of this check, so a game without "videoURL" is accepted, while
    // an empty "packageName" alone refuses one. Checking after the log lines leaves a refused
    // game's texts in the log.
    for (const std::string* required : {&m_strGameName, &m_strWhatsNew, &m_strCustomUrl, &m_strGameIconUrl,
                                        &m_strGameStoreUrl, &m_strGameDescription, &m_strPackageNameOfApp})
        if (required->empty()) return false;
    return true;
}
