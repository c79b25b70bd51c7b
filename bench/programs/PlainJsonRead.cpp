// The reference of the benchmark of the launch from exec: a plain program
// that reads the documents given and parses each with jsoncpp, linked with
// jsoncpp alone, so its process start is all a program needs for that work.
//   kxplainjson FILE...
// Exits 0 when every file was read and parsed, 1 otherwise.
#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        Json::Value root;
        std::string errors;
        if (!in || !reader->parse(bytes.data(), bytes.data() + bytes.size(), &root, &errors)) {
            std::fprintf(stderr, "kxplainjson: %s: %s\n", argv[i], in ? errors.c_str() : "cannot be read");
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
