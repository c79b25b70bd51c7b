/*
 * Checks how eng::create builds a counted object and runs its initialiser, using a Widget that
 * counts its destructions. After success the widget holds one reference and waits in the
 * autorelease pool until the pool is drained; after a failed initialiser it is destroyed at once
 * and the caller gets null. The count is static, so each test sets it to zero first.
 */
#include "engine/Ref.h"

#include "support/EngineTest.h"

namespace {

class Widget : public eng::Ref {
public:
    static Widget* create() { return eng::create<Widget>(); }
    static Widget* create(int size) { return eng::create<Widget>(&Widget::initWithSize, size); }
    // Two overloads of one initialiser: a lambda picks one.
    static Widget* createNamed(const char* name) {
        return eng::create<Widget>([](Widget* widget, const char* text) { return widget->initNamed(text); }, name);
    }
    static Widget* createMarked() { return eng::create<Widget>(&Widget::mark); }

    int size = 0;
    bool named = false;
    bool marked = false;
    static int destroyed;

private:
    // Constructor and destructor are private, so a Widget can't be built on the stack or deleted
    // by outside code; this friend is let in.
    friend struct eng::Construction;
    Widget() = default;
    ~Widget() override { ++destroyed; }
    bool init() { return true; }
    bool initWithSize(int value) {
        size = value;
        return value > 0;
    }
    // Null is tested before the first character is read; null and "" both fail.
    bool initNamed(const char* text) { return named = (text && *text); }
    bool initNamed(int) { return false; }
    void mark() { marked = true; }
};
int Widget::destroyed = 0;

class CreateTest : public kxtest::EngineTest {};

TEST_F(CreateTest, RunsTheInitialiserAndAutoreleasesOnSuccess) {
    Widget::destroyed = 0;
    Widget* widget = Widget::create(3);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->size, 3);
    EXPECT_EQ(widget->getReferenceCount(), 1u);
    EXPECT_EQ(eng::AutoreleasePool::pendingCount(), 1u);
    ASSERT_NE(Widget::create(), nullptr);
    Widget* named = Widget::createNamed("n");
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->named);
    Widget* marked = Widget::createMarked();  // a void initialiser always succeeds
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(marked->marked);
    eng::AutoreleasePool::drainAll();
    // All four widgets made above, which lived until this drain.
    EXPECT_EQ(Widget::destroyed, 4);
}

TEST_F(CreateTest, AFailedInitialiserDeletesAndGivesNull) {
    Widget::destroyed = 0;
    const size_t pending = eng::AutoreleasePool::pendingCount();
    EXPECT_EQ(Widget::create(0), nullptr);
    EXPECT_EQ(Widget::createNamed(""), nullptr);
    EXPECT_EQ(Widget::destroyed, 2);
    EXPECT_EQ(eng::AutoreleasePool::pendingCount(), pending);
}

}  // namespace
