#pragma once
// The one way a data document becomes a data tree: read the text (a refreshed
// copy on the writable path first), parse it, check the root's kind, convert
// it. Each failure writes the caller's own line and gives null, so every
// loader keeps its texts while sharing the steps.
//   eng::Ref* tree = KX::KXDocumentReader(KX::KXDocumentReader::Root::Array)
//                        .ifUnreadable(KX_DOCUMENT_LOG("ERROR: cannot read %s.\n"))
//                        .ifUnparsable(KX_DOCUMENT_LOG("ERROR: bad JSON.\n%s\n"))
//                        .ifWrongRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: not a list"))
//                        .readFile(name, name);
#include <string>

#include "engine/DataTree.h"

// A line for the log, or a line for the assertion log that names the caller.
#define KX_DOCUMENT_LOG(text) (::KX::KXDocumentReader::Message{(text), false, nullptr, nullptr, 0})
#define KX_DOCUMENT_ASSERT(text) (::KX::KXDocumentReader::Message{(text), true, __FILE__, __func__, __LINE__})

namespace KX {

class KXDocumentReader {
public:
    enum class Root { Any, Object, Array };

    struct Message {
        const char* text = nullptr;  // null writes nothing
        bool asserts = false;
        const char* file = nullptr;
        const char* function = nullptr;
        int line = 0;
    };

    explicit KXDocumentReader(Root root = Root::Any) : _root(root) {}

    // Empty or missing text; a log text may hold one %s, the file's name.
    KXDocumentReader& ifUnreadable(const Message& message) { return set(_unreadable, message); }
    // Text that is not JSON, or that cannot be converted; a log text may hold
    // one %s, the parser's messages.
    KXDocumentReader& ifUnparsable(const Message& message) { return set(_unparsable, message); }
    // A null root (ifNullRoot, when given) or a root of another kind.
    KXDocumentReader& ifNullRoot(const Message& message) { return set(_nullRoot, message); }
    KXDocumentReader& ifWrongRoot(const Message& message) { return set(_wrongRoot, message); }
    // Reads the text as JSON and nothing else (KXJson::ParseStrictValue): for
    // text that comes from outside the game, a server's or the Java side's.
    KXDocumentReader& strictly() {
        _strict = true;
        return *this;
    }
    // Where the parser's messages go as well, for a caller that shows them.
    KXDocumentReader& keepErrors(std::string* errors) {
        _errors = errors;
        return *this;
    }

    // The autoreleased tree of the document `name`, read from the writable
    // copy `writableName` when that exists (an empty name reads the packaged
    // file only); null after writing the line of the failing step.
    eng::Ref* readFile(const std::string& name, const std::string& writableName = std::string()) const;
    // The same steps for text already in hand.
    eng::Ref* readText(const std::string& text) const;

private:
    KXDocumentReader& set(Message& slot, const Message& message) {
        slot = message;
        return *this;
    }
    eng::Ref* fail(const Message& message, const std::string& detail) const;
    // The tree when its root is of the kind asked for; else the wrong-root line and null.
    eng::Ref* checkedRoot(eng::Ref* tree) const;

    Root _root;
    Message _unreadable;
    Message _unparsable;
    Message _nullRoot;
    Message _wrongRoot;
    std::string* _errors = nullptr;
    bool _strict = false;
};

}  // namespace KX
