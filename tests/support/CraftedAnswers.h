#pragma once
// Answers from outside that a lenient JSON reader takes and strict JSON does
// not allow, each made from a good answer so that, read leniently, it would
// pass for that answer: trailing bytes, comments, a NUL before more bytes,
// numbers JSON has not, raw control characters in a string, half a
// surrogate pair, a repeated name.
#include <string>
#include <vector>

namespace kxtest {

struct CraftedAnswer {
    const char* what;
    std::string text;
};

// The good answer must be a JSON object or array.
inline std::vector<CraftedAnswer> craftedAnswers(const std::string& good) {
    const bool object = !good.empty() && good[0] == '{';
    // A member (an element of an array) put first, before the good ones.
    auto first = [&](const std::string& extra) {
        const bool empty = good.find_first_not_of(" \t\r\n", 1) == good.size() - 1;
        return good.substr(0, 1) + extra + (empty ? "" : ",") + good.substr(1);
    };
    auto member = [&](const std::string& value) { return first(object ? "\"pad\": " + value : value); };
    std::vector<CraftedAnswer> answers = {
        {"trailing bytes", good + " and more"},
        {"a second document", good + good},
        {"a line comment", "// the answer\n" + good},
        {"a block comment", "/* the answer */ " + good},
        {"a comment after a value", member("1 /* the answer */")},
        {"a NUL and more bytes", good + std::string("\0{}", 3)},
        {"a leading zero", member("012")},
        {"a plus sign", member("+1")},
        {"a raw tab in a string", member("\"a\tb\"")},
        {"a raw line feed in a string", member("\"a\nb\"")},
        {"half a surrogate pair", member(R"("\ud83d\u0041")")},
        {"a trailing comma", good.substr(0, good.size() - 1) + (object ? ", \"pad\": 1," : ", 1,") + good.back()},
    };
    if (object) answers.push_back({"a repeated name", first(R"("pad": 1, "pad": 2)")});
    return answers;
}

}  // namespace kxtest
