/*
 * Creates one shared object on demand, holding two retained arrays and the writable path;
 * resetting it releases the arrays and lets the next request build a fresh object.
 */
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"

#include "KX-Common/Utilities/support.h"
#include "engine/FileUtils.h"

std::string GameState::uniqueDeviceID;
std::string GameState::appStoreInfo;
std::string GameState::filesavingPath;

namespace {
GameState* s_sharedGameState = nullptr;
}

GameState* GameState::sharedGameState() {
    if (!s_sharedGameState) {
        s_sharedGameState = new GameState();
        s_sharedGameState->init();
    }
    return s_sharedGameState;
}

GameState::GameState() {
    _firstList = eng::Array::create();
    _firstList->retain();
    _secondList = eng::Array::create();
    _secondList->retain();
}

GameState::~GameState() { resetGameState(); }

bool GameState::init() {
    _writablePath = eng::FileUtils::getInstance()->getWritablePath();
    _savePath = _writablePath;
    Exception_Handler();
    return true;
}

void GameState::resetGameState() {
    eng::safeRelease(_firstList);
    eng::safeRelease(_secondList);
    // Only the shared object may clear the pointer; destroying another instance must leave the
    // current singleton reachable.
    if (s_sharedGameState == this) s_sharedGameState = nullptr;
}
