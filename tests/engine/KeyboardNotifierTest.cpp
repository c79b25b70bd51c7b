/*
 * Checks that notices given to the shared KeyboardNotifier reach its delegates in the order they
 * were built, with the keyboard's frame. Two Listener objects write into one list, so the list
 * shows the order across both. Building a Listener is enough to register it and destroying it
 * takes it off again, which the delegate count confirms.
 */
#include "engine/KeyboardNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace eng;

namespace {

struct Listener : public KeyboardNoticeDelegate {
    Listener(const std::string& n, std::vector<std::string>* out) : name(n), heard(out) {}
    void keyboardWillShow(const KeyboardNotice& notice) override {
        heard->push_back(name + " show " + std::to_string(int(notice.end.size.height)));
        if (onShow) onShow();
    }
    void keyboardWillHide(const KeyboardNotice& notice) override {
        heard->push_back(name + " hide " + std::to_string(int(notice.end.size.height)));
    }
    std::string name;
    std::vector<std::string>* heard;
    // Runs after the entry is written, so a hook that destroys another delegate still leaves this
    // one's line in the list.
    std::function<void()> onShow;
};

class KeyboardNotifierTest : public kxtest::EngineTest {};

TEST_F(KeyboardNotifierTest, EveryLiveDelegateHearsTheNoticeWithTheKeyboardFrame) {
    std::vector<std::string> heard;
    // The notifier is shared, so counts are compared with this starting value and not with zero.
    const size_t before = KeyboardNotifier::getInstance()->getDelegateCount();
    auto first = std::make_unique<Listener>("first", &heard);
    auto second = std::make_unique<Listener>("second", &heard);
    EXPECT_EQ(KeyboardNotifier::getInstance()->getDelegateCount(), before + 2);

    KeyboardNotifier::getInstance()->keyboardWillShow(Rect(0, 0, 1536, 700));
    KeyboardNotifier::getInstance()->keyboardWillHide(Rect(0, -700, 1536, 700));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first show 700", "second show 700", "first hide 700", "second hide 700"}));

    // A delegate destroyed by an earlier one during the notice is not called.
    heard.clear();
    // second was built later, so it is still waiting its turn when first destroys it.
    first->onShow = [&] { second.reset(); };
    KeyboardNotifier::getInstance()->keyboardWillShow(Rect(0, 0, 1536, 500));
    EXPECT_EQ(heard, (std::vector<std::string>{"first show 500"}));
    first.reset();
    EXPECT_EQ(KeyboardNotifier::getInstance()->getDelegateCount(), before);
}

}  // namespace
