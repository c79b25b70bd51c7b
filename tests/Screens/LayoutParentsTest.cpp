#include "Classes/Screens/LayoutParents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataTree.h"
#include "support/EngineTest.h"

namespace {

using LayoutParentsTest = kxtest::EngineTest;

// An entry of elements by name, each with the parent named.
eng::Dictionary* entryOf(const std::vector<std::pair<std::string, std::string>>& elements) {
    eng::Dictionary* entry = eng::Dictionary::create();
    for (const auto& [name, parent] : elements) {
        eng::Dictionary* element = eng::Dictionary::create();
        element->setObject(eng::String::create(name), "name");
        if (!parent.empty()) element->setObject(eng::String::create(parent), "parent");
        entry->setObject(element, name);
    }
    return entry;
}

// Visits every element of a chain a thousand deep in the order that is worst
// for it (the deepest first) as a screen builds them, marking what a
// buildable chain builds: each chain is walked once, so the links followed
// stay about the number of elements, and every element ends where its chain
// does.
TEST_F(LayoutParentsTest, EachChainIsWalkedOnceAtAnyDepth) {
    constexpr int kDepth = 1000;
    struct Case {
        const char* what;
        const char* top;  // the parent of the topmost element
        LayoutParents::End end;
    };
    const Case cases[] = {
        {"on the safe area", "", LayoutParents::End::Buildable},
        {"on a built element", "built", LayoutParents::End::Buildable},
        {"under a missing parent", "nowhere", LayoutParents::End::MissingParent},
        {"under a ring", "ring_a", LayoutParents::End::Cycle},
        {"under an element of its own", "n500", LayoutParents::End::Cycle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> listed;
        for (int i = kDepth - 1; i >= 0; --i)
            listed.emplace_back("n" + std::to_string(i), i ? "n" + std::to_string(i - 1) : c.top);
        listed.emplace_back("ring_a", "ring_b");
        listed.emplace_back("ring_b", "ring_a");
        eng::Dictionary* entry = entryOf(listed);
        eng::Dictionary* built = eng::Dictionary::create();
        built->setObject(eng::String::create("node"), "built");
        LayoutParents parents(entry, built);
        for (int i = kDepth - 1; i >= 0; --i) {
            const std::string name = "n" + std::to_string(i);
            if (built->hasKey(name)) continue;
            const LayoutParents::Chain chain = parents.chainOf(entry->get<eng::Dictionary>(name));
            ASSERT_EQ(chain.end, c.end) << name;
            if (chain.end != LayoutParents::End::Buildable) continue;
            // The element first, its topmost unbuilt parent last.
            ASSERT_EQ(chain.elements.size(), static_cast<size_t>(i + 1));
            EXPECT_EQ(chain.elements.front()->textForKey("name"), name);
            EXPECT_EQ(chain.elements.back()->textForKey("name"), "n0");
            for (eng::Dictionary* element : chain.elements) built->setObject(element, element->textForKey("name"));
        }
        EXPECT_LE(parents.linksFollowed(), static_cast<size_t>(kDepth) + 2);
    }
}

TEST_F(LayoutParentsTest, AChainEndsAtTheFirstBuiltParentAndANewNodeIsSeen) {
    eng::Dictionary* entry = entryOf({{"leaf", "middle"}, {"middle", "top"}, {"top", "ghost"}});
    eng::Dictionary* built = eng::Dictionary::create();
    LayoutParents parents(entry, built);
    EXPECT_EQ(parents.chainOf(entry->get<eng::Dictionary>("leaf")).end, LayoutParents::End::MissingParent);
    // A node built under the name of a link (as a screen may build one of its own) ends the chain there.
    built->setObject(eng::String::create("node"), "middle");
    const LayoutParents::Chain chain = parents.chainOf(entry->get<eng::Dictionary>("leaf"));
    EXPECT_EQ(chain.end, LayoutParents::End::Buildable);
    ASSERT_EQ(chain.elements.size(), 1u);
    EXPECT_EQ(chain.elements[0]->textForKey("name"), "leaf");
    EXPECT_EQ(parents.chainOf(nullptr).elements.size(), 0u);
    EXPECT_EQ(LayoutParents().chainOf(entry->get<eng::Dictionary>("leaf")).end, LayoutParents::End::MissingParent);
}

}  // namespace
