/*
 * Takes an HTTP response through one fixed sequence inside the constructor; a step that fails
 * settles the outcome and returns, so Read is reached only past them all. Callers then check the
 * outcome and fetch the tree through object() or list(). The tree is autoreleased and not retained
 * here, so whoever needs it longer has to retain it. The static helpers use no instance state,
 * which lets completions call them without a reading.
 */
#include "Classes/KXAccountAnswer.h"

#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// The tree of a JSON text, or null with the converter's log lines. The answer
// comes from outside: what strict JSON does not allow is refused, not guessed at.
eng::Ref* convertAnswer(const std::string& text, const char* name) {
    // Both texts are named locals because the chain below receives their c_str() pointers, which
    // must stay valid while it runs.
    const std::string invalid = eng::format("ERROR: Invalid input argument passed to KXShellController::%s.", name);
    // The doubled %%s survives this formatting as a plain %s, the place for the parser's own
    // message.
    const std::string unparsable =
        eng::format("ERROR: KXShellController::%s failed to parse the input JSON string.\nError message - %%s\n", name);
    return KX::KXDocumentReader()
        .strictly()
        .ifUnreadable(KX_DOCUMENT_LOG(invalid.c_str()))
        .ifUnparsable(KX_DOCUMENT_LOG(unparsable.c_str()))
        .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to parse the Http Response json received from the server."))
        .readText(text);
}

}  // namespace

KXAccountAnswer::KXAccountAnswer(eng::HttpResponse* response, const Reading& reading, eng::Ref* loaderTarget) {
    // The outcome stays NoResponse; nothing is logged or shown, and no loader removal is
    // scheduled.
    if (!response) return;
    // Taken before the success check, so the tag is there after a failed exchange too.
    if (eng::HttpRequest* request = response->getHttpRequest()) _tag = request->getTag();
    const std::string status = statusLine(response);
    eng::log("KXShellController::%s:-\n%s", reading.completion, status.c_str());
    if (!response->isSucceed()) {
        _outcome = Outcome::Failed;
        if (reading.quiet) {
            eng::log("Oops!! Response failed. %s", status.c_str());
            return;
        }
        eng::log("response failed");
        showAlert(std::string(kFailureMessage) + "\n" + status, kFailureTitle);
        scheduleLoaderRemoval(loaderTarget);
        return;
    }
    _text = bodyText(response);
    switch (reading.bodyLog) {
        case BodyLog::Record:
            eng::log("KXShellController::%s: answer of %zu bytes, %s \"userId\"", reading.completion, _text.size(),
                     _text.find("\"userId\"") != std::string::npos ? "with" : "without");
            break;
        case BodyLog::Size:
            eng::log("KXShellController::%s: answer of %zu bytes", reading.completion, _text.size());
            break;
        case BodyLog::Text:
            eng::log("%s", _text.c_str());
            break;
        // Nothing yet: the number of entries is known only once the list is parsed, further down.
        case BodyLog::Count:
            break;
    }
    // With Unread the tree stays null, so the refusal check below is passed over and the reading
    // ends as Read with only the text to use.
    if (reading.shape != Shape::Unread) {
        // Valid JSON of the wrong kind ends like broken JSON: a body of "[]" read as Object fails
        // the cast in toDictionary, gives null and becomes Unusable. The casts to Ref give both
        // branches one type.
        _tree = reading.shape == Shape::Object ? static_cast<eng::Ref*>(toDictionary(_text))
                                               : static_cast<eng::Ref*>(toArray(_text));
        if (!_tree) {
            _outcome = Outcome::Unusable;
            if (reading.unparsedAssertion) ENG_ASSERT(false, reading.unparsedAssertion);
            if (reading.quiet) {
                if (reading.unparsedLine) eng::log("%s", reading.unparsedLine);
            } else {
                unusable(loaderTarget);
            }
            return;
        }
    }
    if (reading.bodyLog == BodyLog::Count)
        if (eng::Array* users = list())
            eng::log("KXShellController::%s: %zu entries", reading.completion, users->count());
    eng::Dictionary* answer = object();
    // A list gives a null object() and so is never a refusal. With no refusal function set, an
    // answer holding "error" goes on to Read, and the completion has to look for that member
    // itself.
    if (reading.refusal && answer && answer->hasKey("error")) {
        _outcome = Outcome::Refused;
        const Alert alert = reading.refusal(answer->textForKey("error"), _tag);
        showAlert(alert.first, alert.second);
        scheduleLoaderRemoval(loaderTarget);
        return;
    }
    _outcome = Outcome::Read;
}

// The cast gives null both for a missing tree and for a list, so the result tells the kind of
// answer without a look at the reading's shape.
eng::Dictionary* KXAccountAnswer::object() const { return dynamic_cast<eng::Dictionary*>(_tree); }

eng::Array* KXAccountAnswer::list() const { return dynamic_cast<eng::Array*>(_tree); }

// Works without an instance and so leaves the outcome alone: a completion that rejects its answer
// this way still sees read() as true and has to return by itself.
void KXAccountAnswer::unusable(eng::Ref* loaderTarget) {
    showAlert(kFailureMessage, kFailureTitle);
    scheduleLoaderRemoval(loaderTarget);
}

void KXAccountAnswer::showAlert(const std::string& message, const std::string& title) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    KXAlertScreen* alert = KXAlertScreen::create(message, title);
    // With no running scene the message is dropped; it is not queued for the next one.
    if (scene && alert) scene->addChild(alert, kAlertZOrder);
}

void KXAccountAnswer::scheduleLoaderRemoval(eng::Ref* target) {
    // The loader's own free function does the work, so the removal needs
    // nothing of whoever scheduled it.
    eng::Director::getInstance()->getScheduler()->scheduleOnce([](float dt) { ::removeLoaderScreen(dt); }, target, 0.1f,
                                                               "removeLoaderScreen");
}

std::string KXAccountAnswer::bodyText(eng::HttpResponse* response) {
    const std::vector<char>* data = response->getResponseData();
    // Copying by range needs no terminating zero and keeps zero bytes within the body, so the
    // strict parser gets every byte that arrived.
    return std::string(data->begin(), data->end());
}

std::string KXAccountAnswer::statusLine(eng::HttpResponse* response) {
    return "HTTP Status Code: " + std::to_string(response->getResponseCode());
}

eng::Dictionary* KXAccountAnswer::toDictionary(const std::string& text, const char* name) {
    // The converted tree is itself new and autoreleased.
    return dynamic_cast<eng::Dictionary*>(convertAnswer(text, name));
}

eng::Array* KXAccountAnswer::toArray(const std::string& text, const char* name) {
    // A body that parses as an object fails this cast and gives null, though the converter had no
    // error to log.
    return dynamic_cast<eng::Array*>(convertAnswer(text, name));
}
