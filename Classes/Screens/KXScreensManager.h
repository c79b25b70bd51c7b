#pragma once
// Owner of the packaged layout document: it reads the document once and, on
// request, refills one shared dictionary with one screen's elements, keyed by
// element name. Screens keep a pointer to that dictionary, not a copy, so it
// is valid for a screen only while that screen is being populated.
//
// A standard JSON document is outlined when it is read, and each screen's
// entry is built into the data tree the first time that screen is shown, so a
// launch builds only the screens it shows. Any other document (one with
// comments, say) is read whole at once, as is a rejected one, which raises
// the alert.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {
class Array;
class Dictionary;
class Node;
class String;
}  // namespace eng

class KXScreensManager : public eng::Ref {
public:
    static constexpr const char* kLayoutFile = "adaptive_menu_layout.json";
    static constexpr const char* kRatingFile = "ratings.json";

    // The process-wide instance, made and initialised on first use.
    static KXScreensManager* sharedManager();

    ~KXScreensManager() override;

    virtual eng::Dictionary* getAssetsProp() const { return assetsProp; }
    // Plain setter: does not retain.
    virtual void setAssetsProp(eng::Dictionary* assets) { assetsProp = assets; }

    bool init();
    // Reads the document from the packaged resources only. The result is a
    // single blank whatever happened; a rejected document raises an alert.
    std::string parseJson();
    // Selects the entry of the screen (the last entry when none carries the
    // name) and refills the shared dictionary from its elements.
    void setAssetsInfoDict(eng::String* screen);
    // The elements of that screen's layout entry, the entry built now if it was
    // not; null, without a log line, when the document names no such screen.
    // The assets of the screen being built stay as they are.
    eng::Array* elementsOf(const std::string& screen);
    // Builds that screen's entry and reads each of its elements now, as its
    // first showing would, so that an idle frame bears the cost instead;
    // true when the entry was built by this call (false when it was built
    // already or the document names no such screen).
    bool readAhead(const std::string& screen);
    // Builds a part of that screen's entry, as readAhead does in one go, so
    // that a frame bears only a little of it: the entry without its elements
    // first, then each call up to `elements` of them. How many elements are
    // left to build: 0 once it is built, or when the document names no such
    // screen (no log line). An entry that cannot be built in parts is built
    // whole in one call; one wanted meanwhile is finished at once.
    size_t buildEntryAhead(const std::string& screen, size_t elements);
    // Empties the shared dictionary and stores every element under its name,
    // a later element replacing an earlier one of the same name.
    void extractData(eng::Array* elements);
    // Plays the "sound" of the element the node carries, when it has one.
    void playSoundEffect(eng::Node* node);
    // The "versions" of the second entry of the ratings document; a new empty
    // dictionary when the document is missing or empty. Autoreleased.
    eng::Dictionary* parseRatingJson();

    // The whole "screens" list; a document read in outline is read whole for it.
    eng::Array* getScreensList();
    // How many screen entries have been built into the data tree so far.
    size_t builtEntryCount() const { return builtEntries; }

    // Drops the instance so the next sharedManager reads the document again.
    static void resetForTests();

private:
    friend struct eng::Construction;
    KXScreensManager() = default;

    // One element of the "screens" list (nulls left out).
    struct Entry {
        size_t begin = 0;  // its text in `document` until it is built
        size_t end = 0;
        bool isObject = false;
        bool hasName = false;
        std::string name;                 // its "screen"
        eng::Dictionary* tree = nullptr;  // retained once built, or while built in parts
        bool built = false;
        // While built in parts: the elements' text still to be built, in
        // order, and the list they go to (the tree's).
        std::vector<std::pair<size_t, size_t>> parts;
        size_t nextPart = 0;
        eng::Array* assets = nullptr;
    };

    // Parses the text; on a rejection raises the alert and gives null.
    eng::Ref* parseDocument(const std::string& text);
    // Reads the whole document into the screens list and its entries.
    void keepWholeList(eng::Array* list);
    // The entry's elements as a tree, built on first use; null when it has none.
    eng::Dictionary* entryTree(Entry& entry);
    // Builds up to `count` more of the entry's elements (the entry without
    // them first); true once it is built.
    bool buildSome(Entry& entry, size_t count);
    // The entry read whole from its text (the line logged when it cannot be).
    eng::Dictionary* readWhole(const Entry& entry) const;
    // Starts the entry in parts; false when its text does not allow it.
    bool beginParts(Entry& entry);
    // The first object entry of that name, or null.
    Entry* entryNamed(const std::string& screen);
    void dropEntries();

    eng::Dictionary* assetsProp = nullptr;
    // The name last looked up, as given (not retained); nothing reads it.
    eng::String* currentScreen = nullptr;
    eng::Array* screens = nullptr;
    // Whether the document has a screens list, and its elements in order.
    bool hasScreensList = false;
    std::vector<Entry> entries;
    // The text of an outlined document, for the entries still to be built.
    std::string document;
    size_t builtEntries = 0;
};
