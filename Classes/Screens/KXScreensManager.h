#pragma once
// Owner of the packaged layout document: it reads the document once and, on
// request, refills one shared dictionary with one screen's elements, keyed by
// element name. Screens keep a pointer to that dictionary, not a copy, so it
// is valid for a screen only while that screen is being populated.
#include <string>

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
    // Empties the shared dictionary and stores every element under its name,
    // a later element replacing an earlier one of the same name.
    void extractData(eng::Array* elements);
    // Plays the "sound" of the element the node carries, when it has one.
    void playSoundEffect(eng::Node* node);
    // The "versions" of the second entry of the ratings document; a new empty
    // dictionary when the document is missing or empty. Autoreleased.
    eng::Dictionary* parseRatingJson();

    eng::Array* getScreensList() const { return screens; }

    // Drops the instance so the next sharedManager reads the document again.
    static void resetForTests();

private:
    friend struct eng::Construction;
    KXScreensManager() = default;

    // Parses the text; on a rejection raises the alert and gives null.
    eng::Ref* parseDocument(const std::string& text);

    eng::Dictionary* assetsProp = nullptr;
    // The name last looked up, as given (not retained); nothing reads it.
    eng::String* currentScreen = nullptr;
    eng::Array* screens = nullptr;
};
