/*
 * Keeps the layout document as text with the offsets of its screen entries, and turns an entry
 * into a dictionary tree when it is first wanted. parseJson fills the entries, either outlined or,
 * when outlining fails, already built through keepWholeList. entryTree finishes an entry at once,
 * while buildSome can do it in slices over several calls. setAssetsInfoDict files one screen's
 * elements in the shared dictionary; elementsOf and the calls that build ahead leave that
 * dictionary alone. Entry offsets count into the document text, so the two are dropped together.
 */
#include "Classes/Screens/KXScreensManager.h"

#include <limits>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/LayoutElement.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Json/KXJsonOutline.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

KXScreensManager* s_instance = nullptr;

// This is 2147483647, one above KXLoaderScreen::kZOrder, so an alert is drawn over a loader in the
// same scene.
constexpr int kAlertZOrder = 0x7fffffff;

}  // namespace

KXScreensManager* KXScreensManager::sharedManager() {
    if (!s_instance) {
        // The pointer is set before init runs, so a call back into sharedManager during init gets
        // this instance instead of making a second one.
        s_instance = eng::Construction::make<KXScreensManager>();
        s_instance->init();
    }
    return s_instance;
}

void KXScreensManager::resetForTests() {
    if (!s_instance) return;
    KXScreensManager* old = s_instance;
    // Cleared before the release, so nothing reached from the destructor can find the dying
    // instance here.
    s_instance = nullptr;
    old->release();
}

KXScreensManager::~KXScreensManager() {
    eng::safeRelease(assetsProp);
    dropEntries();
}

// Gives back the references taken by readWhole, beginParts and keepWholeList, and resets the build
// count. The shared dictionary is not touched.
void KXScreensManager::dropEntries() {
    for (Entry& entry : entries) eng::safeRelease(entry.tree);
    entries.clear();
    eng::safeRelease(screens);
    screens = nullptr;
    hasScreensList = false;
    document.clear();
    builtEntries = 0;
}

bool KXScreensManager::init() {
    assetsProp = eng::Dictionary::create();
    assetsProp->retain();
    parseJson();
    return true;
}

eng::Ref* KXScreensManager::parseDocument(const std::string& text) {
    std::string errors;
    eng::Ref* tree = KX::KXDocumentReader().keepErrors(&errors).readText(text);
    // A null tree raises the alert only when the reader left an error text, and the alert needs a
    // running scene to hang on.
    if (!tree && !errors.empty()) {
        KXAlertScreen* alert = KXAlertScreen::create(errors, "Error");
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        if (alert && running) running->addChild(alert, kAlertZOrder);
    }
    return tree;
}

std::string KXScreensManager::parseJson() {
    dropEntries();
    std::string text = getDataFromJson(kLayoutFile);
    if (text.empty()) return " ";
    KX::KXJsonOutline outline;
    if (outline.read(text, "screens", "screen")) {
        hasScreensList = outline.hasArray();
        for (const KX::KXJsonOutline::Element& element : outline.elements()) {
            Entry entry;
            entry.begin = element.begin;
            entry.end = element.end;
            entry.isObject = element.isObject;
            entry.hasName = element.hasName;
            entry.name = element.name;
            // A list item that is not an object has nothing to build, so it starts as built with a
            // null tree and keeps only its place in the order.
            entry.built = !element.isObject;
            entries.push_back(std::move(entry));
        }
        // Moving the string keeps its characters, so the offsets stored above still fit. Without a
        // screens list no text is kept.
        if (hasScreensList) document = std::move(text);
        return " ";
    }
    auto* whole = dynamic_cast<eng::Dictionary*>(parseDocument(text));
    if (whole) keepWholeList(whole->get<eng::Array>("screens"));
    return " ";
}

void KXScreensManager::keepWholeList(eng::Array* list) {
    // This also clears the document text, so a caller that parses from it must be done parsing, as
    // getScreensList is.
    dropEntries();
    if (!list) return;
    screens = list;
    screens->retain();
    hasScreensList = true;
    for (eng::Ref* item : *screens) {
        Entry entry;
        entry.built = true;
        if (auto* tree = dynamic_cast<eng::Dictionary*>(item)) {
            entry.isObject = true;
            entry.tree = tree;
            tree->retain();
            if (auto* name = tree->get<eng::String>("screen")) {
                entry.hasName = true;
                entry.name = name->getText();
            }
        }
        entries.push_back(std::move(entry));
    }
}

eng::Dictionary* KXScreensManager::entryTree(Entry& entry) {
    // The tree may be null here: the entry was not an object or could not be read, and it is not
    // tried again.
    if (entry.built) return entry.tree;
    if (entry.tree) {
        // Begun in parts: the rest now.
        buildSome(entry, std::numeric_limits<size_t>::max());
        return entry.tree;
    }
    entry.built = true;
    ++builtEntries;
    entry.tree = readWhole(entry);
    return entry.tree;
}

eng::Dictionary* KXScreensManager::readWhole(const Entry& entry) const {
    // Outlined as standard JSON, the entry reads alone as it would in the whole document.
    auto* tree = dynamic_cast<eng::Dictionary*>(KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
                                                    .readText(document.substr(entry.begin, entry.end - entry.begin)));
    if (tree)
        tree->retain();
    else
        eng::log("KXScreensManager: the layout entry \"%s\" could not be read", entry.name.c_str());
    return tree;
}

// Splits the entry into a frame and its elements' offsets. For an entry
// {"screen":"a","assets":[{"name":"x"},{"name":"y"}]} the frame is {"screen":"a","assets":[]},
// since the cut runs from the start of the first element to the end of the last, commas between
// them included.
bool KXScreensManager::beginParts(Entry& entry) {
    const std::string text = document.substr(entry.begin, entry.end - entry.begin);
    KX::KXJsonOutline outline;
    if (!outline.read(text, "assets", "name") || !outline.hasArray() || outline.elements().empty()) return false;
    const std::vector<KX::KXJsonOutline::Element>& elements = outline.elements();
    // The entry with an empty list where its elements were.
    const std::string frame = text.substr(0, elements.front().begin) + text.substr(elements.back().end);
    auto* tree =
        dynamic_cast<eng::Dictionary*>(KX::KXDocumentReader(KX::KXDocumentReader::Root::Object).readText(frame));
    eng::Array* assets = tree ? tree->get<eng::Array>("assets") : nullptr;
    // Elements are appended later, so anything left in the list would upset their order. Nothing
    // is stored in the entry yet, so on false the caller can still read it whole.
    if (!assets || assets->count() != 0) return false;
    tree->retain();
    entry.tree = tree;
    // Borrowed from the tree, so it is valid only as long as the entry holds that tree.
    entry.assets = assets;
    entry.parts.clear();
    // The outline counted from the start of the entry; adding entry.begin makes the offsets count
    // into the document. In an entry starting at 500, an element at 40 to 90 becomes 540 to 590.
    for (const KX::KXJsonOutline::Element& element : elements)
        entry.parts.emplace_back(entry.begin + element.begin, entry.begin + element.end);
    entry.nextPart = 0;
    return true;
}

bool KXScreensManager::buildSome(Entry& entry, size_t count) {
    if (entry.built) return true;
    if (!entry.tree) {
        // Counted when the work starts, so an entry finished over many calls counts once.
        ++builtEntries;
        if (!beginParts(entry)) {
            entry.built = true;
            entry.tree = readWhole(entry);
            return true;
        }
    }
    for (; count > 0 && entry.nextPart < entry.parts.size(); --count) {
        const std::pair<size_t, size_t> part = entry.parts[entry.nextPart++];
        // Each element read alone gives the tree the whole entry would give it.
        eng::Ref* element = KX::KXDocumentReader().readText(document.substr(part.first, part.second - part.first));
        if (!element) {
            // Not as the outline vouched: the entry is read whole, as it would have been.
            eng::safeRelease(entry.tree);
            // The release above took the parts' list with it. The new tree already has its
            // elements, so nextPart jumps to the end and the loop stops before it touches assets
            // again.
            entry.tree = readWhole(entry);
            entry.nextPart = entry.parts.size();
            break;
        }
        entry.assets->addObject(element);
    }
    // With a count of 0 and parts waiting, the loop does nothing and this returns false, leaving
    // the frame built.
    if (entry.nextPart < entry.parts.size()) return false;
    entry.built = true;
    entry.parts.clear();
    entry.parts.shrink_to_fit();
    entry.assets = nullptr;
    return true;
}

eng::Array* KXScreensManager::getScreensList() {
    // Only an outlined document reaches this. keepWholeList then replaces the entries, so trees
    // built earlier lose the entries' references and builtEntryCount starts again from 0.
    if (!screens && hasScreensList && !document.empty()) {
        auto* whole = dynamic_cast<eng::Dictionary*>(KX::KXDocumentReader().readText(document));
        if (whole) keepWholeList(whole->get<eng::Array>("screens"));
    }
    return screens;
}

void KXScreensManager::setAssetsInfoDict(eng::String* screen) {
    currentScreen = screen;
    // Returning here leaves the shared dictionary with its former contents, whereas an entry
    // without a tree or assets empties it below.
    if (!hasScreensList || entries.empty()) return;
    Entry* current = nullptr;
    for (Entry& entry : entries) {
        if (!entry.isObject) continue;
        // Moves on with each object entry until a name matches. With entries menu, shop and game,
        // "shop" stops at the second, while an unknown name or a null screen ends on game.
        current = &entry;
        if (entry.hasName && screen && entry.name == screen->getText()) break;
    }
    eng::Dictionary* tree = current ? entryTree(*current) : nullptr;
    extractData(tree ? tree->get<eng::Array>("assets") : nullptr);
}

KXScreensManager::Entry* KXScreensManager::entryNamed(const std::string& screen) {
    if (!hasScreensList) return nullptr;
    for (Entry& entry : entries)
        if (entry.isObject && entry.hasName && entry.name == screen) return &entry;
    return nullptr;
}

eng::Array* KXScreensManager::elementsOf(const std::string& screen) {
    Entry* entry = entryNamed(screen);
    eng::Dictionary* tree = entry ? entryTree(*entry) : nullptr;
    return tree ? tree->get<eng::Array>("assets") : nullptr;
}

// For 5 elements taken 2 at a time, successive calls return 5, 3, 1 and 0. An entry whose asset
// list is empty is read whole in the first call, which returns 0.
size_t KXScreensManager::buildEntryAhead(const std::string& screen, size_t elements) {
    Entry* entry = entryNamed(screen);
    if (!entry || entry->built) return 0;
    // The first call builds the entry without its elements.
    if (buildSome(*entry, entry->tree ? elements : 0)) return 0;
    return entry->parts.size() - entry->nextPart;
}

bool KXScreensManager::readAhead(const std::string& screen) {
    Entry* entry = entryNamed(screen);
    if (!entry) return false;
    // Taken before elementsOf, which sets built. An entry begun in parts but not finished still
    // counts as not built.
    const bool builtNow = !entry->built;
    // A reading already made is only checked: it is kept while its element holds.
    if (eng::Array* elements = elementsOf(screen))
        for (eng::Ref* item : *elements) LayoutElement::of(eng::Dictionary::cast(item));
    return builtNow;
}

void KXScreensManager::extractData(eng::Array* elements) {
    assetsProp->removeAllObjects();
    if (!elements) return;
    for (eng::Ref* item : *elements) {
        auto* element = eng::Dictionary::cast(item);
        // Items that are not dictionaries are skipped, so the reading below is made for a real
        // element and is not null.
        if (!element) continue;
        // The dictionary drops an existing key and appends the new entry, so
        // the later element takes the later place in the order.
        assetsProp->setObject(element, LayoutElement::of(element)->name);
    }
}

void KXScreensManager::playSoundEffect(eng::Node* node) {
    if (!node) return;
    // The layout factories attach the element as user object; a node carrying another kind of
    // object, or none, stays silent.
    auto* element = dynamic_cast<eng::Dictionary*>(node->getUserObject());
    if (!element) return;
    auto* sound = element->get<eng::String>("sound");
    if (sound) KXSoundManager::sharedManager()->playSoundEffect(sound);
}

eng::Dictionary* KXScreensManager::parseRatingJson() {
    const std::string text = getDataFromJson(kRatingFile, kRatingFile);
    if (text.empty()) return eng::Dictionary::create();
    auto* entries = dynamic_cast<eng::Array*>(parseDocument(text));
    // The root must be an array with at least two items; a shorter list or another shape falls
    // through to the empty dictionary.
    auto* second = entries && entries->count() > 1 ? entries->at<eng::Dictionary>(1) : nullptr;
    auto* versions = second ? second->get<eng::Dictionary>("versions") : nullptr;
    return versions ? versions : eng::Dictionary::create();
}
