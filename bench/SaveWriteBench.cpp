// What a frame pays to make a save of 40 booked levels durable: before, the
// styled text and the synced write of the file on the frame thread; now, the
// compact text written from the tree in one pass and handed to the writer
// thread, which syncs the file while the frames go on. Beside them, that
// text as the JSON library makes it, through a value of its own per node.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "KX-Common/Json/KXCompactJson.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Utilities/support.h"
#include "engine/AtomicFile.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/Log.h"

namespace {

// The packaged new player's save with 40 level records, in a folder of its own.
eng::Dictionary* saveOfFortyLevels() {
    eng::setLogToStderr(false);
    auto* files = eng::FileUtils::getInstance();
    files->setResourceRoot(KX_BENCH_RESOURCES);
    files->setSearchPaths({"json/"});
    char folder[] = "/tmp/kxbench-save-XXXXXX";
    if (!mkdtemp(folder)) return nullptr;
    files->setWritablePath(std::string(folder) + "/");
    eng::Dictionary* save = convertJsonStringToDictionary(getDataFromJson("userData.json"));
    if (!save) return nullptr;
    eng::Array* levels = eng::Array::create();
    for (int level = 1; level <= 40; ++level) {
        eng::Dictionary* record = eng::Dictionary::create();
        for (const char* key : {"best", "freeRegainsUsedCount", "metric", "playedCount", "power", "previousStars",
                                "speed", "stars", "timing"})
            record->setObject(eng::String::create(std::to_string(level % 7)), key);
        record->setObject(eng::String::create(std::to_string(level)), "id");
        levels->addObject(record);
    }
    save->setObject(levels, "levels");
    save->retain();
    eng::AutoreleasePool::drain();
    return save;
}

void removeFolderOf(eng::Dictionary* save) {
    save->release();
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    std::remove((folder + "userData.json").c_str());
    ::rmdir(folder.c_str());
}

void BM_SaveWrittenOnTheFrame(benchmark::State& state) {
    eng::Dictionary* save = saveOfFortyLevels();
    if (!save) return state.SkipWithError("no save");
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    for (auto _ : state) {
        const std::string text = getStyledJsonStringForData(save);
        benchmark::DoNotOptimize(eng::AtomicFile::write(folder, "userData.json", text.data(), text.size(), "bench"));
    }
    removeFolderOf(save);
}
BENCHMARK(BM_SaveWrittenOnTheFrame)->Unit(benchmark::kMicrosecond);

void BM_SaveAskedOfTheWriterThread(benchmark::State& state) {
    eng::Dictionary* save = saveOfFortyLevels();
    if (!save) return state.SkipWithError("no save");
    eng::FileWriter* writer = eng::FileWriter::getInstance();
    writer->setFramePaced(false);
    for (auto _ : state) benchmark::DoNotOptimize(writeDataToJSONFileLater(save, "userData.json", "bench", nullptr));
    // Past the timed loop: the writer thread finishes what it was asked.
    writer->flush();
    removeFolderOf(save);
}
BENCHMARK(BM_SaveAskedOfTheWriterThread)->Unit(benchmark::kMicrosecond);

void BM_SaveTextByTheLibrary(benchmark::State& state) {
    eng::Dictionary* save = saveOfFortyLevels();
    if (!save) return state.SkipWithError("no save");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::FastWriter writer;
#pragma GCC diagnostic pop
    for (auto _ : state) {
        std::unique_ptr<Json::Value> value(KX::KXJson::SerializeCCObject(save));
        benchmark::DoNotOptimize(writer.write(*value));
    }
    removeFolderOf(save);
}
BENCHMARK(BM_SaveTextByTheLibrary)->Unit(benchmark::kMicrosecond);

void BM_SaveTextInOnePass(benchmark::State& state) {
    eng::Dictionary* save = saveOfFortyLevels();
    if (!save) return state.SkipWithError("no save");
    for (auto _ : state) benchmark::DoNotOptimize(KX::KXCompactJson::write(save));
    removeFolderOf(save);
}
BENCHMARK(BM_SaveTextInOnePass)->Unit(benchmark::kMicrosecond);

}  // namespace
