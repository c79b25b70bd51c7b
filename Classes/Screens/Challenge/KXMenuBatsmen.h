#pragma once
// The two featured batsmen that stand in the lower corners of the challenge
// selection and of the endless pre-game screen: animated buttons that lead
// to each batsman's attributes page. Both screens build and answer them alike.
#include <functional>

class SpineButton;
class UIOverlay;
namespace eng {
class Node;
}

namespace KXMenuBatsmen {

// Node names of the two buttons' touch areas (the host presses them by these).
constexpr const char* kTavinButtonName = "tavin_batsman_button";
constexpr const char* kOrselButtonName = "orsel_batsman_button";
// What each press sends with target 9: the batsman's short name.
constexpr const char* kTavinShortName = "T.Mentry";
constexpr const char* kOrselShortName = "O.Quarne";

struct Buttons {
    SpineButton* tavin = nullptr;
    SpineButton* orsel = nullptr;
};

// Both buttons on the layer, sized from its content size; one random bit
// chooses which of the two plays the second idle. A button whose skeleton
// cannot be made is left out.
Buttons addButtons(eng::Node* layer, const std::function<void()>& tavinPressed,
                   const std::function<void()>& orselPressed);

// The press of a batsman: the button sound, then the screen's navigation to
// the attributes screen with the batsman's short name.
void openAttributesOf(UIOverlay* screen, const char* shortName);

}  // namespace KXMenuBatsmen
