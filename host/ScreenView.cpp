#include "host/ScreenView.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <unordered_map>

#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "host-app/HostApp.h"

namespace host {

namespace {

const char* const kMenuItemName = "menuitem";

std::string pathOf(const eng::Node* node, const eng::Node* scene) {
    std::string path;
    for (const eng::Node* n = node; n && n != scene; n = n->getParent()) {
        const std::string part = n->getName().empty() ? "?" : n->getName();
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

std::string shownName(const eng::Node* node, const eng::Node* scene) {
    for (const eng::Node* n = node; n && n != scene; n = n->getParent()) {
        if (!n->getName().empty() && n->getName() != kMenuItemName) return n->getName();
    }
    return node->getName().empty() ? "?" : node->getName();
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out;
}

// What a node is to the view, told once for each class of node (a look-up
// by its type instead of a chain of casts for every node of every frame).
enum NodeKind : unsigned {
    kLabel = 1u << 0,
    kEditBox = 1u << 1,
    kMenuItem = 1u << 2,
    kMenu = 1u << 3,
    kOverlay = 1u << 4,
    kSpriteButton = 1u << 5,
};

unsigned kindOf(const eng::Node* node) {
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    const std::type_info* type = &typeid(*node);
    auto found = kinds.find(type);
    if (found != kinds.end()) return found->second;
    unsigned kind = 0;
    if (dynamic_cast<const eng::Label*>(node)) kind |= kLabel;
    if (dynamic_cast<const eng::EditBox*>(node)) kind |= kEditBox;
    if (dynamic_cast<const eng::MenuItem*>(node)) kind |= kMenuItem;
    if (dynamic_cast<const eng::Menu*>(node)) kind |= kMenu;
    if (dynamic_cast<const UIOverlay*>(node)) kind |= kOverlay;
    if (dynamic_cast<const SpriteButton*>(node)) kind |= kSpriteButton;
    kinds.emplace(type, kind);
    return kind;
}

// One walk of the running scene in draw order (the engine's: children
// below zero, the node, the others), leaving out every hidden subtree: no
// entry and no screen is shown under a hidden node.
class SceneWalk {
public:
    SceneWalk(const eng::Scene* scene, ViewDetail detail, std::vector<ScreenEntry>* entries,
              std::vector<std::string>* screens)
        : _scene(scene), _detail(detail), _entries(entries), _screens(screens) {
        if (!entries) return;
        // The touch listeners in the order a tap visits them: those after a
        // screen that keeps touches from the screens below it are reached by
        // no tap.
        bool blocked = false;
        eng::Director* director = eng::Director::getInstance();
        for (eng::EventListener* listener :
             director->getEventDispatcher()->listenersInDispatchOrder(eng::EventListenerTouch::kListenerID)) {
            eng::Node* node = listener->getSceneGraphNode();
            if (!node) continue;
            auto placed = _reached.emplace(node, !blocked);
            if (!blocked) placed.first->second = true;
            blocked |= blocksLowerScreens(node, static_cast<eng::EventListenerTouch*>(listener));
        }
    }

    void visit(eng::Node* node) {
        if (!node->isVisible()) return;
        const std::vector<eng::Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
        look(node);
        for (; i < children.size(); ++i) visit(children[i]);
    }

private:
    void look(eng::Node* node) {
        const unsigned kind = kindOf(node);
        if (_screens && (kind & kOverlay)) noteScreen(static_cast<UIOverlay*>(node));
        if (!_entries) return;
        if (kind & kLabel) {
            ScreenEntry entry = entryFor(ScreenEntry::Kind::Label, node);
            entry.text = static_cast<eng::Label*>(node)->getString();
            _entries->push_back(std::move(entry));
        } else if (kind & kEditBox) {
            ScreenEntry entry = entryFor(ScreenEntry::Kind::EditBox, node);
            entry.text = static_cast<eng::EditBox*>(node)->getShownText();
            _entries->push_back(std::move(entry));
        } else if (kind & kMenuItem) {
            if (isPressableItem(static_cast<eng::MenuItem*>(node)))
                _entries->push_back(entryFor(ScreenEntry::Kind::Button, node));
        } else if (!(kind & (kMenu | kOverlay)) && reached(node)) {
            // A screen's root takes the touches its buttons leave, to do
            // nothing with them: it is no button.
            ScreenEntry entry =
                entryFor(node->getName().empty() ? ScreenEntry::Kind::TouchArea : ScreenEntry::Kind::Button, node);
            if (kind & kSpriteButton) entry.enabled = static_cast<SpriteButton*>(node)->isButtonEnabled();
            _entries->push_back(std::move(entry));
        }
    }

    bool isPressableItem(const eng::MenuItem* item) const {
        if (!item->isEnabled()) return false;
        const eng::Node* parent = item->getParent();
        return parent && (kindOf(parent) & kMenu) && static_cast<const eng::Menu*>(parent)->isEnabled() &&
               reached(parent);
    }

    bool reached(const eng::Node* node) const {
        auto found = _reached.find(node);
        return found != _reached.end() && found->second;
    }

    // A shown screen whose root keeps every touch it gets from the screens
    // below (the post-game, the store, the leaderboard and the like).
    static bool blocksLowerScreens(const eng::Node* node, const eng::EventListenerTouch* listener) {
        return (kindOf(node) & kOverlay) && listener->isSwallowTouches() && node->isVisibleWithAncestors();
    }

    void noteScreen(UIOverlay* overlay) {
        // A part of a screen (a page, a cell) may carry no screen name of its own but its layout's.
        const ScreenName screen =
            overlay->getScreenName() != SCREEN_NONE ? overlay->getScreenName() : stringToScreenType(overlay->getName());
        const ::ScreenEntry* row = screenEntryFor(screen);
        if (!row || row->value == SCREEN_NONE) return;
        if (std::find(_screens->begin(), _screens->end(), row->layoutName) == _screens->end())
            _screens->push_back(row->layoutName);
    }

    ScreenEntry entryFor(ScreenEntry::Kind kind, eng::Node* node) const {
        ScreenEntry entry;
        entry.kind = kind;
        entry.node = node;
        entry.opacity = node->getDisplayedOpacity();
        // The short view shows no paths and places, and labels by their text alone.
        const bool full = _detail == ViewDetail::Full;
        if (full || kind != ScreenEntry::Kind::Label) entry.name = shownName(node, _scene);
        if (!full) return entry;
        entry.path = pathOf(node, _scene);
        const eng::Size& size = node->getContentSize();
        entry.centre = node->convertToWorldSpace(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
        const eng::Rect box = node->getNodeToWorldTransform().apply(eng::Rect(0.0f, 0.0f, size.width, size.height));
        entry.size = box.size;
        return entry;
    }

    const eng::Scene* _scene;
    ViewDetail _detail;
    std::vector<ScreenEntry>* _entries;
    std::vector<std::string>* _screens;
    // Nodes with a touch listener, each with whether a tap reaches one of them.
    std::unordered_map<const eng::Node*, bool> _reached;
};

// What the Java side was asked to open and no view has noted yet.
std::vector<std::string>& outsideRequests() {
    static std::vector<std::string> requests;
    return requests;
}

}  // namespace

void ScreenView::watchOutsideRequests(hostapp::HostApp* app) {
    using Describe = std::string (*)(const hostapp::CallRecord&);
    const std::pair<const char*, Describe> requests[] = {
        {"openWebURL", [](const hostapp::CallRecord& call) { return "opens the web page " + call.argument(0); }},
        {"openApp", [](const hostapp::CallRecord& call) { return "opens the app " + call.argument(0); }},
        {"playYouTubeVideo",
         [](const hostapp::CallRecord& call) { return "plays the YouTube video " + call.argument(0); }},
        {"openFacebookURL", [](const hostapp::CallRecord&) { return std::string("opens the game's Facebook page"); }},
        {"openTwitterURL", [](const hostapp::CallRecord&) { return std::string("opens the game's Twitter page"); }},
    };
    for (const auto& [method, describe] : requests) {
        app->reactions().onCall(method, [describe = describe](const hostapp::CallRecord& call) {
            outsideRequests().push_back("the Java side " + describe(call));
            return std::vector<hostapp::NativeInvocation>{};
        });
    }
}

std::vector<ScreenEntry> ScreenView::collect(ViewDetail detail) {
    std::vector<ScreenEntry> entries;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene) SceneWalk(scene, detail, &entries, nullptr).visit(scene);
    return entries;
}

std::string ScreenView::render(const std::vector<ScreenEntry>& entries, ViewDetail detail) {
    std::string out;
    size_t labels = 0, buttons = 0, disabled = 0;
    char line[512];
    for (const ScreenEntry& e : entries) {
        const bool full = detail == ViewDetail::Full;
        // A fully transparent label shows nothing to a player.
        if (!full && (e.kind == ScreenEntry::Kind::TouchArea ||
                      (e.kind == ScreenEntry::Kind::Label && (e.opacity == 0 || e.text.empty()))))
            continue;
        switch (e.kind) {
            case ScreenEntry::Kind::Label:
                ++labels;
                out += "  label ";
                if (full) out += e.path + " ";
                out += "\"" + escaped(e.text) + "\"";
                break;
            case ScreenEntry::Kind::EditBox:
                out += "  edit " + (full ? e.path + " as " : std::string()) + e.name + " \"" + escaped(e.text) + "\"";
                break;
            case ScreenEntry::Kind::Button:
                ++buttons;
                out += "  button " + (full ? e.path + " as " : std::string()) + e.name;
                if (!e.enabled) {
                    ++disabled;
                    out += " (disabled)";
                }
                break;
            case ScreenEntry::Kind::TouchArea:
                out += "  touch area " + e.path;
                break;
        }
        if (full) {
            std::snprintf(line, sizeof line, " at (%.0f, %.0f) size %.0fx%.0f opacity %d", e.centre.x, e.centre.y,
                          e.size.width, e.size.height, e.opacity);
            out += line;
        }
        out += "\n";
    }
    if (disabled > 0)
        std::snprintf(line, sizeof line, "screen: %zu labels, %zu buttons (%zu disabled)\n", labels, buttons, disabled);
    else
        std::snprintf(line, sizeof line, "screen: %zu labels, %zu buttons\n", labels, buttons);
    return line + out;
}

eng::Node* ScreenView::findButton(const std::string& nameOrPath) {
    // Pages side by side in a pager show the same names: the one a player
    // sees is the one he presses.
    eng::Director* director = eng::Director::getInstance();
    const eng::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    const ScreenEntry* found = nullptr;
    bool foundOnScreen = false;
    const std::vector<ScreenEntry> entries = collect();
    for (const ScreenEntry& e : entries) {
        if (e.kind != ScreenEntry::Kind::Button || (e.name != nameOrPath && e.path != nameOrPath)) continue;
        const bool onScreen = visible.containsPoint(e.centre);
        if (onScreen || !foundOnScreen) {
            found = &e;
            foundOnScreen = onScreen;
        }
    }
    // The one he sees may be switched off: then there is nothing to press.
    return found && found->enabled ? found->node : nullptr;
}

eng::EditBox* ScreenView::findEditBox(const std::string& nameOrPath) {
    eng::Node* found = nullptr;
    for (const ScreenEntry& e : collect()) {
        if (e.kind == ScreenEntry::Kind::EditBox && (e.name == nameOrPath || e.path == nameOrPath)) found = e.node;
    }
    return static_cast<eng::EditBox*>(found);
}

std::vector<std::string> ScreenView::screensInSight() {
    std::vector<std::string> names;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene) SceneWalk(scene, ViewDetail::Short, nullptr, &names).visit(scene);
    return names;
}

bool ScreenView::refresh() {
    std::vector<std::string> requests;
    requests.swap(outsideRequests());
    for (const std::string& request : requests) note(request);
    // One walk gives both the screens in sight and what they show.
    std::vector<std::string> inSight;
    std::vector<ScreenEntry> entries;
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        SceneWalk(scene, _detail, &entries, &inSight).visit(scene);
    for (const std::string& name : inSight)
        if (std::find(_inSight.begin(), _inSight.end(), name) == _inSight.end()) note("shows " + name);
    _inSight.swap(inSight);
    const std::string now = render(entries, _detail);
    if (now == _last) return false;
    _last = now;
    if (_out) {
        std::fputs(now.c_str(), _out);
        std::fflush(_out);
    }
    return true;
}

void ScreenView::note(const std::string& line) {
    if (!_out) return;
    std::fprintf(_out, "> %s\n", line.c_str());
    std::fflush(_out);
}

}  // namespace host
