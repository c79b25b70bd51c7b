#pragma once
// A second, vestigial singleton of the match engine. The match scene takes it
// when it enters and resets and parks its striker figure in it; nothing reads
// its members.
#include <string>

#include "engine/DataTree.h"

namespace eng {
class Node;
}

class GameState : public eng::Ref {
public:
    // Created on first use (construct, then init).
    static GameState* sharedGameState();
    ~GameState() override;

    bool init();
    // Releases the arrays and forgets the singleton.
    void resetGameState();

    // Not retained: the match scene owns the figure.
    void setStrikerFigure(eng::Node* figure) { _strikerFigure = figure; }
    eng::Node* getStrikerFigure() const { return _strikerFigure; }
    const std::string& getWritablePath() const { return _writablePath; }
    const std::string& getSavePath() const { return _savePath; }

    static std::string uniqueDeviceID;
    static std::string appStoreInfo;
    static std::string filesavingPath;

private:
    GameState();

    eng::Array* _firstList = nullptr;
    eng::Array* _secondList = nullptr;
    std::string _writablePath;
    std::string _savePath;
    eng::Node* _strikerFigure = nullptr;
};
