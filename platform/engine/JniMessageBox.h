#pragma once
// The platform message box: a native dialog with a title, a message and one
// button, shown by the engine's Java helper. Main thread.
#include <string>

namespace eng {

void showMessageBox(const std::string& message, const std::string& title);

}  // namespace eng
