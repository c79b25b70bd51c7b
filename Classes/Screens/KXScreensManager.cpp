#include "Classes/Screens/KXScreensManager.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

KXScreensManager* s_instance = nullptr;

constexpr int kAlertZOrder = 0x7fffffff;

}  // namespace

KXScreensManager* KXScreensManager::sharedManager() {
    if (!s_instance) {
        s_instance = eng::Construction::make<KXScreensManager>();
        s_instance->init();
    }
    return s_instance;
}

void KXScreensManager::resetForTests() {
    if (!s_instance) return;
    KXScreensManager* old = s_instance;
    s_instance = nullptr;
    old->release();
}

KXScreensManager::~KXScreensManager() {
    eng::safeRelease(assetsProp);
    eng::safeRelease(screens);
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
    if (!tree && !errors.empty()) {
        KXAlertScreen* alert = KXAlertScreen::create(errors, "Error");
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        if (alert && running) running->addChild(alert, kAlertZOrder);
    }
    return tree;
}

std::string KXScreensManager::parseJson() {
    eng::safeRelease(screens);
    const std::string text = getDataFromJson(kLayoutFile);
    if (text.empty()) return " ";
    auto* document = dynamic_cast<eng::Dictionary*>(parseDocument(text));
    if (!document) return " ";
    screens = document->get<eng::Array>("screens");
    eng::safeRetain(screens);
    return " ";
}

void KXScreensManager::setAssetsInfoDict(eng::String* screen) {
    currentScreen = screen;
    if (!screens || screens->empty()) return;
    eng::Dictionary* current = nullptr;
    for (eng::Ref* item : *screens) {
        auto* entry = dynamic_cast<eng::Dictionary*>(item);
        if (!entry) continue;
        current = entry;
        auto* name = entry->get<eng::String>("screen");
        if (name && screen && name->getText() == screen->getText()) break;
    }
    extractData(current ? current->get<eng::Array>("assets") : nullptr);
}

void KXScreensManager::extractData(eng::Array* elements) {
    assetsProp->removeAllObjects();
    if (!elements) return;
    for (eng::Ref* item : *elements) {
        auto* element = dynamic_cast<eng::Dictionary*>(item);
        if (!element) continue;
        // The dictionary drops an existing key and appends the new entry, so
        // the later element takes the later place in the order.
        assetsProp->setObject(element, element->textForKey("name"));
    }
}

void KXScreensManager::playSoundEffect(eng::Node* node) {
    if (!node) return;
    auto* element = dynamic_cast<eng::Dictionary*>(node->getUserObject());
    if (!element) return;
    auto* sound = element->get<eng::String>("sound");
    if (sound) KXSoundManager::sharedManager()->playSoundEffect(sound);
}

eng::Dictionary* KXScreensManager::parseRatingJson() {
    const std::string text = getDataFromJson(kRatingFile, kRatingFile);
    if (text.empty()) return eng::Dictionary::create();
    auto* entries = dynamic_cast<eng::Array*>(parseDocument(text));
    auto* second = entries && entries->count() > 1 ? entries->at<eng::Dictionary>(1) : nullptr;
    auto* versions = second ? second->get<eng::Dictionary>("versions") : nullptr;
    return versions ? versions : eng::Dictionary::create();
}
