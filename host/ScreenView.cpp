#include "host/ScreenView.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/UIOverlay.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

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

bool isPressableItem(const eng::Node* node) {
    auto* item = dynamic_cast<const eng::MenuItem*>(node);
    if (!item || !item->isEnabled() || !item->isVisibleWithAncestors()) return false;
    auto* menu = dynamic_cast<const eng::Menu*>(item->getParent());
    return menu && menu->isEnabled();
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

ScreenEntry entryFor(ScreenEntry::Kind kind, eng::Node* node, const eng::Node* scene) {
    ScreenEntry entry;
    entry.kind = kind;
    entry.node = node;
    entry.name = shownName(node, scene);
    entry.path = pathOf(node, scene);
    const eng::Size& size = node->getContentSize();
    entry.centre = node->convertToWorldSpace(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
    const eng::Rect box = node->getNodeToWorldTransform().apply(eng::Rect(0.0f, 0.0f, size.width, size.height));
    entry.size = box.size;
    entry.opacity = node->getDisplayedOpacity();
    return entry;
}

}  // namespace

std::vector<ScreenEntry> ScreenView::collect() {
    std::vector<ScreenEntry> entries;
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene) return entries;

    std::vector<eng::Node*> touchable;
    for (eng::EventListener* listener :
         director->getEventDispatcher()->listenersInDispatchOrder(eng::EventListenerTouch::kListenerID)) {
        if (eng::Node* node = listener->getSceneGraphNode()) touchable.push_back(node);
    }

    std::vector<eng::Node*> nodes;
    scene->collectInDrawOrder(nodes);
    for (eng::Node* node : nodes) {
        if (auto* label = dynamic_cast<eng::Label*>(node)) {
            if (!label->isVisibleWithAncestors()) continue;
            ScreenEntry entry = entryFor(ScreenEntry::Kind::Label, node, scene);
            entry.text = label->getString();
            entries.push_back(entry);
        } else if (auto* box = dynamic_cast<eng::EditBox*>(node)) {
            if (!box->isVisibleWithAncestors()) continue;
            ScreenEntry entry = entryFor(ScreenEntry::Kind::EditBox, node, scene);
            entry.text = box->getShownText();
            entries.push_back(entry);
        } else if (isPressableItem(node)) {
            entries.push_back(entryFor(ScreenEntry::Kind::Button, node, scene));
        } else if (!dynamic_cast<eng::Menu*>(node) && !dynamic_cast<eng::MenuItem*>(node) &&
                   node->isVisibleWithAncestors() &&
                   std::find(touchable.begin(), touchable.end(), node) != touchable.end()) {
            entries.push_back(entryFor(
                node->getName().empty() ? ScreenEntry::Kind::TouchArea : ScreenEntry::Kind::Button, node, scene));
        }
    }
    return entries;
}

std::string ScreenView::render(const std::vector<ScreenEntry>& entries, ViewDetail detail) {
    std::string out;
    size_t labels = 0, buttons = 0;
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
    std::snprintf(line, sizeof line, "screen: %zu labels, %zu buttons\n", labels, buttons);
    return line + out;
}

eng::Node* ScreenView::findButton(const std::string& nameOrPath) {
    // Pages side by side in a pager show the same names: the one a player
    // sees is the one he presses.
    eng::Director* director = eng::Director::getInstance();
    const eng::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    eng::Node* found = nullptr;
    bool foundOnScreen = false;
    for (const ScreenEntry& e : collect()) {
        if (e.kind != ScreenEntry::Kind::Button || (e.name != nameOrPath && e.path != nameOrPath)) continue;
        const bool onScreen = visible.containsPoint(e.centre);
        if (onScreen || !foundOnScreen) {
            found = e.node;
            foundOnScreen = onScreen;
        }
    }
    return found;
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
    if (!scene) return names;
    std::vector<eng::Node*> nodes;
    scene->collectInDrawOrder(nodes);
    for (eng::Node* node : nodes) {
        auto* overlay = dynamic_cast<UIOverlay*>(node);
        // A part of a screen (a page, a cell) may carry no screen name of its own but its layout's.
        const ScreenName screen = !overlay                                  ? SCREEN_NONE
                                  : overlay->getScreenName() != SCREEN_NONE ? overlay->getScreenName()
                                                                            : stringToScreenType(node->getName());
        const ::ScreenEntry* row = screenEntryFor(screen);
        if (!row || row->value == SCREEN_NONE || !overlay->isVisibleWithAncestors()) continue;
        if (std::find(names.begin(), names.end(), row->layoutName) == names.end()) names.push_back(row->layoutName);
    }
    return names;
}

bool ScreenView::refresh() {
    const std::vector<std::string> inSight = screensInSight();
    for (const std::string& name : inSight)
        if (std::find(_inSight.begin(), _inSight.end(), name) == _inSight.end()) note("shows " + name);
    _inSight = inSight;
    const std::string now = render(collect(), _detail);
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
