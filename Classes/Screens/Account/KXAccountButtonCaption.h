#pragma once
// The fixed caption the own-account scenes put on a layout button: white,
// centred at half the width and 0.52 of the height of the button's picture.
#include <string>

#include "KX-Common/Utilities/support.h"

namespace eng {
class Menu;
}

class KXAccountButtonCaption {
public:
    static void add(eng::Menu* button, const std::string& text, FontSize size);
};
