#pragma once
// A plain intro card of the tutorial's kind: a picture and one line of text,
// dismissed by a tap anywhere, which sends "gameIntroTappedEvent" like the
// narrative card's button. Nothing in the game shows it yet.
#include <cstdint>
#include <string>

#include "Classes/Screens/KXBaseLayer.h"

namespace eng {
class Label;
class Touch;
}  // namespace eng

enum e_GameIntroType : int32_t {
    GAME_INTRO_WELCOME = 0,
    GAME_INTRO_GREAT_JOB = 1,
    GAME_INTRO_THATS_IT = 2,
    GAME_INTRO_END = 3,
};

class GameIntroLayer : public KXBaseLayer {
public:
    static constexpr const char* kPicture = "GameIntro/Welcome_Doodle.png";

    // A new autoreleased card of the type, or null.
    static GameIntroLayer* create(e_GameIntroType type);
    ~GameIntroLayer() override;

    using KXBaseLayer::init;
    virtual bool init(e_GameIntroType type);
    void addAssetsForIntroType(e_GameIntroType type);
    // Any touch: "gameIntroTappedEvent", then the card goes.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The text of a type; "" outside the four types.
    static std::string introText(int type);
    eng::Label* getIntroLabel() const { return introLabel; }

private:
    friend struct eng::Construction;
    GameIntroLayer() = default;

    eng::Label* introLabel = nullptr;
};
