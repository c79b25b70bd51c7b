#pragma once
// One reading of an account-service answer: the steps every completion of
// the account session shares, in one place. In order: a null response ends
// the reading; the status line is logged under the completion's name; a
// failed exchange is reported; the body is taken as text and logged as the
// reading says; it is parsed strictly as the object or the list the reading
// expects; an "error" member is a refusal, shown as the reading says. Each
// ending but the last shows its alert and removes the loader 0.1 s later,
// unless the reading is quiet (the signed-in synchronisation, which tells
// its listeners in every case and shows nothing).
//
// Also the converters from a server answer to the data tree, and the alerts
// and the loader removal the completions share.
#include <string>
#include <utility>

namespace eng {
class Array;
class Dictionary;
class HttpResponse;
class Ref;
}  // namespace eng

class KXAccountAnswer {
public:
    static constexpr int kAlertZOrder = 2147483647;
    static constexpr const char* kFailureMessage =
        "Something went wrong. It probably isn't your fault. Try again in a while!";
    static constexpr const char* kFailureTitle = "OOPS!";

    // What the body is read as.
    enum class Shape { Unread, Object, List };
    // How the body shows in the log. An answer that carries a user record is
    // logged only by its size and whether it holds "userId" (the record is
    // the player's whole account); one that may name an e-mail address only
    // by its size; a list of users, which may name e-mail addresses, by its
    // count once it is read.
    enum class BodyLog { Record, Size, Count, Text };
    // (message, title) of an alert.
    using Alert = std::pair<std::string, std::string>;
    // The alert of a refusal, from the "error" text and the request's tag.
    using Refusal = Alert (*)(const std::string& error, const std::string& tag);

    struct Reading {
        // The completion's name, as the log lines give it after "KXShellController::".
        const char* completion = "";
        Shape shape = Shape::Object;
        BodyLog bodyLog = BodyLog::Record;
        // The assertion logged when the body does not parse; null for none.
        const char* unparsedAssertion = nullptr;
        // Null: an "error" member is the completion's to read.
        Refusal refusal = nullptr;
        // Quiet: a failed exchange logs "Oops!! Response failed. " with the
        // status line, an unusable body logs unparsedLine; no alert, and the
        // loader stays.
        bool quiet = false;
        const char* unparsedLine = nullptr;
    };

    // How the reading ended.
    enum class Outcome { NoResponse, Failed, Unusable, Refused, Read };

    // Reads the response (which may be null). When the outcome is Read, the
    // answer's tree (an object or a list, autoreleased) and text are kept;
    // every other outcome has been reported already. The loader's removal is
    // scheduled on the target.
    KXAccountAnswer(eng::HttpResponse* response, const Reading& reading, eng::Ref* loaderTarget);

    Outcome outcome() const { return _outcome; }
    bool read() const { return _outcome == Outcome::Read; }
    eng::Dictionary* object() const;
    eng::Array* list() const;
    const std::string& text() const { return _text; }
    // The tag of the request the answer is for.
    const std::string& tag() const { return _tag; }

    // The unusable-answer alert and the loader's removal: for a completion
    // that refuses what it read.
    static void unusable(eng::Ref* loaderTarget);
    // The alert on the running scene, over everything else.
    static void showAlert(const std::string& message, const std::string& title);
    // The loader's removal, once, 0.1 s from now, scheduled on the target.
    static void scheduleLoaderRemoval(eng::Ref* target);
    // The body of a response as text.
    static std::string bodyText(eng::HttpResponse* response);
    // "HTTP Status Code: " and the response code.
    static std::string statusLine(eng::HttpResponse* response);

    // Autoreleased trees of a server answer, read strictly (JSON and nothing
    // else, every byte of the text); null, with the converter's log lines,
    // when it is not JSON of that kind. The name is the converter's in the lines.
    static eng::Dictionary* toDictionary(const std::string& text, const char* name = "convertHttpResponseJsonToDict");
    static eng::Array* toArray(const std::string& text, const char* name = "convertHttpResponseJsonToArray");

private:
    Outcome _outcome = Outcome::NoResponse;
    eng::Ref* _tree = nullptr;
    std::string _text;
    std::string _tag;
};
