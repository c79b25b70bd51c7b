#include "engine/KeyboardNoticeDelegate.h"

#include "engine/KeyboardNotifier.h"

namespace eng {

KeyboardNoticeDelegate::KeyboardNoticeDelegate() { KeyboardNotifier::getInstance()->add(this); }

KeyboardNoticeDelegate::~KeyboardNoticeDelegate() { KeyboardNotifier::getInstance()->remove(this); }

}  // namespace eng
