// Reading the packaged documents into the data tree and back: the work every
// start and every save does.
#include <benchmark/benchmark.h>

#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Sets the resource root and search path again on each call, so a benchmark here does not depend
// on what ran before it. The "json/" search path is what lets callers pass a bare file name.
std::string packaged(const std::string& name) {
    auto* files = eng::FileUtils::getInstance();
    files->setResourceRoot(KX_BENCH_RESOURCES);
    files->setSearchPaths({"json/"});
    return getDataFromJson(name);
}

// The text is read once, before the loop, so file access stays out of the timing.
void BM_ParseLevelsDocument(benchmark::State& state) {
    eng::setLogToStderr(false);
    const std::string text = packaged("levelsData.json");
    for (auto _ : state) {
        eng::Dictionary* tree = convertJsonStringToDictionary(text);
        benchmark::DoNotOptimize(tree);
        // Draining inside the loop keeps autoreleased objects from piling up over the passes, and
        // its cost counts in the measured time.
        eng::AutoreleasePool::drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseLevelsDocument);

void BM_WriteTeamsDocumentStyled(benchmark::State& state) {
    eng::setLogToStderr(false);
    eng::Dictionary* tree = convertJsonStringToDictionary(packaged("teamData.json"));
    // The retain must come before the drain, so that this benchmark's own reference keeps the tree
    // alive through the loop; the release after the loop gives it back.
    tree->retain();
    eng::AutoreleasePool::drain();
    for (auto _ : state) benchmark::DoNotOptimize(getStyledJsonStringForData(tree));
    tree->release();
}
BENCHMARK(BM_WriteTeamsDocumentStyled);

void BM_DictionaryResetMovesKeyToEnd(benchmark::State& state) {
    eng::Dictionary* d = eng::Dictionary::create();
    d->retain();
    for (int i = 0; i < 64; ++i) d->setObject(eng::String::create("0"), "delay" + std::to_string(i));
    eng::AutoreleasePool::drain();
    int i = 0;
    for (auto _ : state) {
        // The index wraps at 64, so a set always meets a key already there: the 65th pass has i =
        // 64 and sets "delay0" again. Building the key and the value is part of the time.
        d->setObject(eng::String::create("6"), "delay" + std::to_string(i++ % 64));
        eng::AutoreleasePool::drain();
    }
    d->release();
}
BENCHMARK(BM_DictionaryResetMovesKeyToEnd);

}  // namespace
