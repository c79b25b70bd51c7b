/*
 * Exercises the tree of dictionaries, arrays and texts: how texts read as numbers, how a
 * dictionary orders and finds its keys, who keeps an object alive and what a copy shares. Several
 * tests run a dictionary beside a plain list in which a key set again goes to the end, and compare
 * the two after random steps. Created objects belong to the autorelease pool until it is drained,
 * so the ownership tests retain a container, drain and then count live objects. The random sources
 * at the end are global state, which their tests reset or seed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataTree.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

using namespace eng;

class DataTreeTest : public kxtest::EngineTest {};

TEST_F(DataTreeTest, StringReadingsFollowTheLeadingDigitsRule) {
    // One text with its reading as int, unsigned, double and bool. Number readings take the
    // leading part that parses and ignore the rest, so 12abc is 12, and a text with no number in
    // front is 0.
    struct Case {
        const char* text;
        int i;
        unsigned u;
        double d;
        bool b;
    } cases[] = {
        {"-1", -1, 4294967295u, -1.0, true},
        {"12abc", 12, 12u, 12.0, true},
        {"abc", 0, 0u, 0.0, true},
        {"", 0, 0u, 0.0, false},
        {"0", 0, 0u, 0.0, false},
        {"false", 0, 0u, 0.0, false},
        {"False", 0, 0u, 0.0, true},
        {"3.000000", 3, 3u, 3.0, true},
        {"  42", 42, 42u, 42.0, true},
        {"4294967295", -1, 4294967295u, 4294967295.0, true},
        {"99999999999999999999999", -1, 4294967295u, 1e23, true},
        {"1.5", 1, 1u, 1.5, true},
    };
    for (const auto& c : cases) {
        String* s = String::create(c.text);
        // Values beyond int are cut to their low 32 bits, not clamped to the largest int:
        // 4294967295 has all 32 bits set and reads as -1. The 23-digit text also gives -1, as the
        // largest 64-bit integer would when cut the same way.
        EXPECT_EQ(s->intValue(), c.i) << c.text;
        // A negative text wraps round, so -1 becomes 4294967295.
        EXPECT_EQ(s->uintValue(), c.u) << c.text;
        // The double reading has no such limit: the 23-digit text is simply 1e23.
        EXPECT_DOUBLE_EQ(s->doubleValue(), c.d) << c.text;
        // Just three of these texts are false: the empty one, 0 and false in lower case.
        // Everything else is true, even abc, whose number is 0, and False with a capital.
        EXPECT_EQ(s->boolValue(), c.b) << c.text;
    }
}

// Decimals are read without strtod where that is exact; the value must be
// strtod's to the last bit, signs of zero included, whatever the text.
TEST_F(DataTreeTest, DecimalReadingsAreStrtodsToTheBit) {
    // Compares the bytes and not the values, because 0.0 == -0.0 holds and would hide a lost sign.
    // Where strtod finds no number, as in a lone minus sign, the expected result is plain positive
    // zero.
    auto same = [](const std::string& text) {
        const double read = String::doubleOf(text);
        char* end = nullptr;
        double expected = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) expected = 0.0;
        return std::memcmp(&read, &expected, sizeof read) == 0;
    };
    // Texts at the edges of an exact short cut: 15 and 16 digits, 21 and 22 decimals, missing
    // digits on either side of the point, and forms such as exponents, hex, spaces and a plus
    // sign. The last is 2 to the 53rd plus 1, which no double holds; it rounds to
    // 9007199254740992.
    for (const char* text : {"0.5",
                             "-0.9",
                             "0.55",
                             "1034",
                             "-0",
                             "0",
                             "007",
                             ".5",
                             "-.5",
                             "1.",
                             ".",
                             "-",
                             "",
                             "0.1",
                             "0.3",
                             "2.675",
                             "123456789012345",
                             "1234567890123456",
                             "0.000000000000000000001",
                             "0.0000000000000000000001",
                             "1e3",
                             " 1.5",
                             "1.5 ",
                             "1.2.3",
                             "+1",
                             "0x10",
                             "9007199254740993"})
        EXPECT_TRUE(same(text)) << '"' << text << '"';
    // The seed is fixed, so a failing text turns up again on the next run.
    std::mt19937 random(7u);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 18), sign(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string text = sign(random) == 0 ? "-" : "";
        // 1 to 18 digits before the point and 0 to 17 after it, so the texts run from a single
        // digit to 35, far more than a double can hold exactly. With no decimals the point is left
        // out as well.
        const int whole = length(random), fraction = length(random) - 1;
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + digit(random));
        if (fraction > 0) text += '.';
        for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + digit(random));
        ASSERT_TRUE(same(text)) << '"' << text << '"';
    }
}

TEST_F(DataTreeTest, ResettingAKeyMovesItToTheEnd) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("1"), "a");
    d->setObject(String::create("2"), "b");
    d->setObject(String::create("3"), "c");
    // Replaces the value and the place: the order a, b, c becomes b, c, a, and the count stays at
    // three.
    d->setObject(String::create("4"), "a");
    EXPECT_EQ(d->textKeys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(d->textForKey("a"), "4");
    EXPECT_EQ(d->count(), 3u);
    // The same keys as textKeys gives, in the same order, but as text objects in an array.
    Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 3u);
    EXPECT_EQ(keys->at<String>(2)->getText(), "a");
}

TEST_F(DataTreeTest, SettingTheSameObjectAgainKeepsItAlive) {
    Dictionary* d = Dictionary::create();
    // Without this reference the drain below would destroy the dictionary along with the pool's
    // other objects.
    d->retain();
    d->setObject(String::create("x"), "k");
    AutoreleasePool::drain();  // the dictionary now holds the only reference
    // The new object is also the old one, with a single reference. If the dictionary let go of the
    // old value before retaining the new one, the text would be freed and then stored.
    d->setObject(d->objectForKey("k"), "k");
    EXPECT_EQ(d->textForKey("k"), "x");
    d->release();
}

TEST_F(DataTreeTest, KeyKindIsFixedByTheFirstInsertion) {
    Dictionary* d = Dictionary::create();
    // The first key is an integer, which settles the kind for the dictionary.
    d->setObject(String::create("row"), 1101);
    // Refused with a log line and not stored: the count stays at one and the entry under 1101 is
    // untouched.
    d->setObject(String::create("x"), "text");
    EXPECT_EQ(d->count(), 1u);
    EXPECT_TRUE(logs->contains("Assert failed: Dictionary: a text key"));
    EXPECT_EQ(d->textForKey(1101), "row");
    // Asking with the wrong kind of key finds nothing and reads as an empty text.
    EXPECT_EQ(d->textForKey("text"), "");
}

TEST_F(DataTreeTest, MutationDuringSnapshotIterationIsSafe) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"a", "b", "c"}) d->setObject(String::create(k), k);
    std::vector<std::string> seen;
    // The loop runs over a copy of the keys, so changing the dictionary cannot disturb it. The
    // copy can be out of date, however: b is removed during the first round and must be skipped by
    // the look-up, while d, set in that same round, is never visited.
    for (const auto& key : d->textKeys()) {
        if (!d->objectForKey(key)) continue;
        seen.push_back(key);
        d->removeObjectForKey("b");
        d->setObject(String::create("new"), "d");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(d->textKeys(), (std::vector<std::string>{"a", "c", "d"}));
}

// Random sets and removals, small and large, against a plain list of the
// entries in order: lookups, order, count and ownership stay the same however
// the dictionary keeps them (walked in order, indexed, with holes closed).
TEST_F(DataTreeTest, SetsAndRemovalsKeepOrderAndLookupsAtEverySize) {
    struct Case {
        int keys;
        int operations;
        bool integerKeys;
    };
    // The sizes go from a handful of keys to hundreds, so that each way of keeping entries is
    // reached, and the last case repeats the middle size with integer keys.
    for (const Case c : {Case{6, 200, false}, Case{40, 3000, false}, Case{300, 6000, false}, Case{40, 3000, true}}) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys, " << (c.integerKeys ? "integer" : "text"));
        // Taken before the dictionary exists, so that the comparison at the end covers it and
        // everything it held.
        const long before = Ref::liveObjectCount();
        std::mt19937 random(static_cast<unsigned>(c.keys));
        Dictionary* d = Dictionary::create();
        d->retain();
        std::vector<std::pair<int, std::string>> model;  // key, value in order
        // The number follows a prefix of four characters. The walk below gets it back by skipping
        // those four, and std::stoi stops at the next dash: key-12-with-a-long-tail gives 12.
        const auto keyText = [](int key) { return "key-" + std::to_string(key) + "-with-a-long-tail"; };
        for (int step = 0; step < c.operations; ++step) {
            const int key = static_cast<int>(random() % static_cast<unsigned>(c.keys));
            auto it = std::find_if(model.begin(), model.end(), [key](const auto& e) { return e.first == key; });
            // The entry leaves the list whichever way the step goes. That completes a removal, and
            // for a set it makes the append below move the key to the end, which is the order the
            // dictionary must keep.
            if (it != model.end()) model.erase(it);
            // About one step in three removes, often a key that is not there, which must change
            // nothing.
            if (random() % 3 == 0) {
                if (c.integerKeys)
                    d->removeObjectForKey(static_cast<intptr_t>(key));
                else
                    d->removeObjectForKey(keyText(key));
            } else {
                const std::string value = std::to_string(step);
                model.emplace_back(key, value);
                if (c.integerKeys)
                    d->setObject(String::create(value), static_cast<intptr_t>(key));
                else
                    d->setObject(String::create(value), keyText(key));
            }
            ASSERT_EQ(d->count(), model.size()) << "step " << step;
            // The count is checked at every step, but the full walk and the look-ups only at every
            // 97th and at the last, which keeps the larger cases quick.
            if (step % 97 != 0 && step + 1 != c.operations) continue;
            std::vector<std::pair<int, std::string>> walked;
            for (const DictElement& element : *d)
                walked.emplace_back(
                    c.integerKeys ? static_cast<int>(element.intKey) : std::stoi(element.textKey.substr(4)),
                    static_cast<String*>(element.object)->getText());
            ASSERT_EQ(walked, model) << "step " << step;
            // Goes through all possible keys and not just those present, so a removed key that is
            // still found fails here too.
            for (int k = 0; k < c.keys; ++k) {
                auto found = std::find_if(model.begin(), model.end(), [k](const auto& e) { return e.first == k; });
                const std::string expected = found == model.end() ? "" : found->second;
                ASSERT_EQ(c.integerKeys ? d->textForKey(static_cast<intptr_t>(k)) : d->textForKey(keyText(k)), expected)
                    << "key " << k << " at step " << step;
            }
        }
        // The dictionary's own reference goes first, then the pool's. Whatever is still alive
        // afterwards was leaked by a set, a replacement or a removal.
        d->release();
        AutoreleasePool::drainAll();
        EXPECT_EQ(Ref::liveObjectCount(), before);
    }
}

// A walk that removes entries and sets others goes on over what is left and
// what it set, however many holes its removals leave before and after it.
TEST_F(DataTreeTest, AWalkReachesEntriesSetDuringItAndPassesOverRemovedOnes) {
    // One walk with a single change in the middle: the removals come first, then the sets, and the
    // last list is what the walk must visit from start to end.
    struct Case {
        int size;
        const char* at;                  // where the walk changes the dictionary
        std::vector<std::string> gone;   // removed there
        std::vector<std::string> added;  // then set (or set again) there
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {3, "k0", {"k1"}, {"late"}, {"k0", "k2", "late"}},
        {20, "k0", {"k1"}, {"late"}, {"k0",  "k2",  "k3",  "k4",  "k5",  "k6",  "k7",  "k8",  "k9",  "k10",
                                      "k11", "k12", "k13", "k14", "k15", "k16", "k17", "k18", "k19", "late"}},
        // Most entries gone behind the walk: the appends must not close the holes under it.
        {12,
         "k8",
         {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k9"},
         {"late", "later"},
         {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k10", "k11", "late", "later"}},
        // The last entries gone, then new ones set: the walk reaches them.
        {12,
         "k9",
         {"k11", "k10", "k9"},
         {"late"},
         {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "late"}},
        // A key set again moves to the end and is reached there once more.
        {4, "k1", {}, {"k0", "k1"}, {"k0", "k1", "k2", "k3", "k0", "k1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " entries, changed at " << c.at);
        Dictionary* d = Dictionary::create();
        for (int i = 0; i < c.size; ++i) d->setObject(String::create("v"), "k" + std::to_string(i));
        std::vector<std::string> seen;
        bool changed = false;
        for (const DictElement& element : *d) {
            seen.push_back(element.textKey);
            // The change is made once only. In the last case k1 is set again during the walk and
            // met a second time; without the flag it would move to the end again and again, and
            // the walk would not finish.
            if (changed || element.textKey != c.at) continue;
            changed = true;
            // The removed keys may include the one the walk stands on, as k9 in the fourth case,
            // so the element must not be read after this line.
            for (const std::string& key : c.gone) d->removeObjectForKey(key);
            for (const std::string& key : c.added) d->setObject(String::create("new"), key);
        }
        EXPECT_EQ(seen, c.seen);
        // Only the keys starting with late are new; the others were there already and just move.
        // The third case gives 12 - 9 + 2 = 5, and the last 4 - 0 + 0 = 4.
        EXPECT_EQ(d->count(), static_cast<size_t>(c.size) - c.gone.size() +
                                  std::count_if(c.added.begin(), c.added.end(),
                                                [&](const std::string& k) { return k.rfind("late", 0) == 0; }));
        for (const std::string& key : c.added) EXPECT_EQ(d->textForKey(key), "new") << key;
        // Once the walk is over the holes close again, and the order stays.
        std::vector<std::string> keys = d->textKeys();
        for (int i = 0; i < 40; ++i) {
            const std::string key = "more" + std::to_string(i);
            d->setObject(String::create("m"), key);
            keys.push_back(key);
        }
        EXPECT_EQ(d->textKeys(), keys);
    }
}

// Entries found through the index stay found when most of them are gone and
// the dictionary is small again.
TEST_F(DataTreeTest, KeysSetAfterTheDictionaryShrinksAreFound) {
    Dictionary* d = Dictionary::create();
    for (int i = 0; i < 20; ++i) d->setObject(String::create("v"), "k" + std::to_string(i));
    // Removes 17 of the 20 keys from the back, which leaves k0, k1 and k2.
    for (int i = 19; i >= 3; --i) d->removeObjectForKey("k" + std::to_string(i));
    // This key is set when only three entries are left, after many more had been there. It must be
    // found just like k2, which dates from before the removals.
    d->setObject(String::create("new"), "late");
    EXPECT_EQ(d->textForKey("late"), "new");
    EXPECT_EQ(d->textForKey("k2"), "v");
    EXPECT_EQ(d->textKeys(), (std::vector<std::string>{"k0", "k1", "k2", "late"}));
}

// Against a list of (key, value) in order, through a dictionary's growth from
// a few keys to many and back, with short and long keys, re-sets and removals:
// every key is found with its value and the order is the list's.
TEST_F(DataTreeTest, KeysAreFoundAndKeptInOrderHoweverManyThereAre) {
    // A fixed seed makes the sequence of keys and removals the same on every run.
    std::mt19937 random(11);
    for (int keys : {3, 8, 9, 40}) {
        SCOPED_TRACE(keys);
        Dictionary* d = Dictionary::create();
        std::vector<std::pair<std::string, std::string>> expected;
        // Odd numbers give short keys such as k7, even ones a long text ending in the number. Both
        // kinds are thus mixed in the same dictionary, and no two numbers share a key.
        auto keyOf = [](int i) {
            return i % 2 ? "k" + std::to_string(i) : "a key longer than the short form " + std::to_string(i);
        };
        for (int step = 0; step < 400; ++step) {
            const std::string key = keyOf(static_cast<int>(random() % static_cast<unsigned>(keys)));
            auto at = std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == key; });
            // Erased for a set as well as for a removal, since a set puts the key at the end
            // again.
            if (at != expected.end()) expected.erase(at);
            // About a quarter of the steps remove, so the dictionary stays fairly full while still
            // changing all the time.
            if (random() % 4 == 0) {
                d->removeObjectForKey(key);
            } else {
                const std::string value = std::to_string(step);
                d->setObject(String::create(value), key);
                expected.emplace_back(key, value);
            }
            ASSERT_EQ(d->count(), expected.size());
        }
        std::vector<std::pair<std::string, std::string>> inOrder;
        for (const DictElement& e : *d) inOrder.emplace_back(e.textKey, static_cast<String*>(e.object)->getText());
        // Compares keys, values and order in one go.
        EXPECT_EQ(inOrder, expected);
        for (int i = 0; i < keys; ++i) {
            auto at =
                std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == keyOf(i); });
            EXPECT_EQ(d->textForKey(keyOf(i)), at == expected.end() ? "" : at->second);
        }
        // An emptied dictionary must forget its old places: the key may not be found through what
        // was kept about it before, and must be found once it is set again.
        d->removeAllObjects();
        EXPECT_EQ(d->objectForKey(keyOf(1)), nullptr);
        d->setObject(String::create("again"), keyOf(1));
        EXPECT_EQ(d->textForKey(keyOf(1)), "again");
    }
}

// A memo is its owner's until the dictionary's entries change; what the
// entries hold may change without touching it.
TEST_F(DataTreeTest, AMemoLastsUntilTheDictionaryChanges) {
    // Only the addresses of these two are used. Their values are equal, so an owner can be told
    // from the other solely by where it lies.
    const char owner = 0, other = 0;
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the changes capture nothing and get the
        // dictionary passed in.
        void (*change)(Dictionary*);
        bool kept;
    };
    const Case cases[] = {
        {"nothing", [](Dictionary*) {}, true},
        {"a text changed in place", [](Dictionary* d) { d->get<String>("a")->setText("2"); }, true},
        {"a look-up and a removal of a missing key",
         [](Dictionary* d) {
             d->objectForKey("a");
             d->removeObjectForKey("missing");
         },
         true},
        {"a key set", [](Dictionary* d) { d->setObject(String::create("3"), "b"); }, false},
        {"a key set again", [](Dictionary* d) { d->setObject(d->objectForKey("a"), "a"); }, false},
        {"a key removed", [](Dictionary* d) { d->removeObjectForKey("a"); }, false},
        {"everything removed", [](Dictionary* d) { d->removeAllObjects(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dictionary* d = Dictionary::create();
        d->setObject(String::create("1"), "a");
        Ref* memo = String::create("memo");
        d->setMemo(&owner, memo);
        // A different owner gets null and not somebody else's memo, so it cannot mistake a foreign
        // object for its own.
        EXPECT_EQ(d->getMemo(&other), nullptr);
        c.change(d);
        // Setting the very same object under its key again also ends the memo, even though the
        // dictionary reads as before, whereas removing a key that is missing does not.
        EXPECT_EQ(d->getMemo(&owner), c.kept ? memo : nullptr);
    }
    // The dictionary holds its memo and lets go of it with itself.
    AutoreleasePool::drain();
    // Counted after the drain, so that objects left over from the cases above do not blur the
    // comparison.
    const long before = Ref::liveObjectCount();
    Dictionary* d = Dictionary::create();
    d->retain();
    d->setMemo(&owner, String::create("held"));
    // Takes away the pool's references. From here on the memo lives only through the dictionary,
    // and the dictionary only through the retain above.
    AutoreleasePool::drain();
    EXPECT_EQ(static_cast<String*>(d->getMemo(&owner))->getText(), "held");
    d->release();
    // No drain comes in between: releasing the dictionary must free the memo straight away.
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(DataTreeTest, CastsMatchDynamicCastsAndTextEditsAreCounted) {
    // Holds both matching kinds, two that match neither cast, and null, which has to come back as
    // null.
    Ref* objects[] = {Dictionary::create(), String::create("x"), Array::create(), Integer::create(1), nullptr};
    for (Ref* object : objects) {
        EXPECT_EQ(Dictionary::cast(object), dynamic_cast<Dictionary*>(object));
        EXPECT_EQ(String::cast(object), dynamic_cast<String*>(object));
    }
    String* text = String::create("a");
    // The overall count runs on across all texts and tests, so only the difference from this point
    // means anything.
    const uint64_t all = String::editCountOfAll();
    text->setText("b");
    text->setText("b");
    // Both calls count, although the second sets the text it already has. An edit count that
    // differs therefore does not prove that the text does.
    EXPECT_EQ(text->getEditCount(), 2u);
    // The text given at creation is not an edit.
    EXPECT_EQ(String::create("c")->getEditCount(), 0u);
    EXPECT_EQ(String::editCountOfAll() - all, 2u);
}

TEST_F(DataTreeTest, DeepCopyCopiesContainersAndSharesOthers) {
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("v"), "k");
    Integer* boxed = Integer::create(7);
    Array* list = Array::create();
    list->addObject(inner);
    list->addObject(boxed);
    Array* copy = list->clone();
    ASSERT_EQ(copy->count(), 2u);
    // The inner dictionary is a new object with the same contents, so entries set in one copy do
    // not show up in the other.
    EXPECT_NE(copy->getObjectAtIndex(0), inner);
    // The boxed number is the same object in both arrays; changing it in place would be seen
    // through either of them.
    EXPECT_EQ(copy->getObjectAtIndex(1), boxed);
    EXPECT_EQ(copy->at<Dictionary>(0)->textForKey("k"), "v");
    Array* shallow = list->shallowCopy();
    // Here only the outer array is new, and its inner dictionary is still the original.
    EXPECT_EQ(shallow->getObjectAtIndex(0), inner);
}

TEST_F(DataTreeTest, ArrayMatchesByIdentityAndDrawsRandomElements) {
    Array* a = Array::create();
    // Two objects with equal texts, to show that the array compares addresses and not contents.
    String* x = String::create("same");
    String* y = String::create("same");
    a->addObject(x);
    EXPECT_TRUE(a->containsObject(x));
    EXPECT_FALSE(a->containsObject(y));
    a->addObject(y);
    // Now y is at 0 and x at 1, which is the index the scripted draw picks below.
    a->exchangeObjectAtIndex(0, 1);
    EXPECT_EQ(a->getIndexOfObject(x), 1u);
    random::scriptUniform32({3});
    EXPECT_EQ(a->getRandomObject(), x);  // 3 % 2
    // With no elements there is nothing to draw, and the answer is null.
    EXPECT_EQ(Array::create()->getRandomObject(), nullptr);
    a->removeObject(x);
    EXPECT_EQ(a->count(), 1u);
}

TEST_F(DataTreeTest, PoolReleasesEverythingAndLiveCountReturns) {
    long before = Ref::liveObjectCount();
    {
        Dictionary* d = Dictionary::create();
        Array* a = Array::create();
        a->addObject(String::create("x"));
        d->setObject(a, "list");
        d->retain();
        AutoreleasePool::drain();
        // The pool has let go, so the one reference left is the retain above. The array now hangs
        // on the dictionary alone, and the text on the array.
        EXPECT_EQ(d->getReferenceCount(), 1u);
        // The last reference: freeing the dictionary has to free the array and its text in turn.
        d->release();
    }
    AutoreleasePool::drainAll();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(RandomSources, Lrand48MatchesTheCLibrary) {
    // Clears scripted values and the draw count left by earlier tests; the total checked at the
    // end depends on it.
    random::resetAll();
    random::seed48(12345);
    ::srand48(12345);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(random::lrand48(), ::lrand48());
    // Scripted values are handed out in order, ahead of the seeded generator.
    random::scriptLrand48({37, 99});
    EXPECT_EQ(random::lrand48(), 37);
    EXPECT_EQ(random::lrand48(), 99);
    // Five generated draws and two scripted ones: both kinds are counted.
    EXPECT_EQ(random::lrand48DrawCount(), 7u);
}

TEST(RandomSources, Uniform32ReplaysForTheSameSeed) {
    random::seedUniform32(7);
    // The declarators are evaluated from left to right, so a is the first draw and b the second,
    // and the replay must give them in that order.
    uint32_t a = random::uniform32(), b = random::uniform32();
    random::seedUniform32(7);
    EXPECT_EQ(random::uniform32(), a);
    EXPECT_EQ(random::uniform32(), b);
    // Leaves no fixed seed behind for the tests that follow.
    random::resetAll();
}
