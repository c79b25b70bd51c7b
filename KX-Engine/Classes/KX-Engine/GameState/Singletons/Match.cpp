#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"

Match* Match::getInstance() {
    static Match* instance = [] {
        auto* match = new Match();
        match->init();
        return match;
    }();
    return instance;
}

bool Match::init() {
    _isTutorialMode = false;
    return true;
}
