/*
 * Makes a listener report its own destruction to the plug-in.
 */
#include "engine/FacebookListener.h"

#include "engine/FacebookPlugin.h"

namespace eng {

FacebookListener::~FacebookListener() { FacebookPlugin::listenerDestroyed(this); }

}  // namespace eng
