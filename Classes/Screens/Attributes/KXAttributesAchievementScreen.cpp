/*
 * Builds the achievements page through makeScreen, which receives the shell's context unchanged.
 */
#include "Classes/Screens/Attributes/KXAttributesAchievementScreen.h"

UIOverlay* KXAttributesAchievementScreen::createFromContext(const ScreenContext& context) {
    return makeScreen<KXAttributesAchievementScreen>(SCREEN_ATTRIBUTES_ACHIEVEMENT, context);
}
