#pragma once
// The process-wide match-state singleton of the match engine. Created on
// first use and never destroyed, so that it exists before the first match.
#include "engine/Ref.h"

class Match : public eng::Ref {
public:
    static Match* getInstance();

    virtual bool getIsTutorialMode() const { return _isTutorialMode; }
    virtual void setIsTutorialMode(bool tutorialMode) { _isTutorialMode = tutorialMode; }

protected:
    Match() = default;
    bool init();

private:
    bool _isTutorialMode = false;
};
