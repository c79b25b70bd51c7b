#pragma once
// Sends the keyboard's notices to every registered delegate, in the order
// they registered. Headless, tests and the host program fire them. A
// delegate destroyed during a notice is not called afterwards.
#include <cstddef>
#include <vector>

#include "engine/KeyboardNoticeDelegate.h"

namespace eng {

class KeyboardNotifier {
public:
    static KeyboardNotifier* getInstance();

    void keyboardWillShow(const Rect& endFrame);
    void keyboardWillHide(const Rect& endFrame);

    size_t getDelegateCount() const { return _delegates.size(); }

private:
    friend class KeyboardNoticeDelegate;
    KeyboardNotifier() = default;
    void add(KeyboardNoticeDelegate* delegate);
    void remove(KeyboardNoticeDelegate* delegate);
    template <typename Notice>
    void notify(Notice notice);

    std::vector<KeyboardNoticeDelegate*> _delegates;
};

}  // namespace eng
