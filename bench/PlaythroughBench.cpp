// The whole playthrough (tests/playthrough) played by the host program in a
// process of its own, as tools/run-playthrough plays it: the host's CPU time
// and its peak resident memory (the kernel's figure for that process alone).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {

// "run-playthrough: the host used C s of CPU (user U, system S) and M KB of peak memory"
const std::regex kUsage(
    R"(run-playthrough: the host used ([0-9.]+) s of CPU \(user ([0-9.]+), system ([0-9.]+)\) and ([0-9]+) KB of peak memory)");
const std::regex kVerdict("run-playthrough: the playthrough ends as expected");

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

void BM_Playthrough(benchmark::State& state) {
    double cpu = 0.0, user = 0.0, system = 0.0, peakKb = 0.0;
    for (auto _ : state) {
        char folder[] = "/tmp/kxbench-playthrough-XXXXXX";
        if (!::mkdtemp(folder)) {
            state.SkipWithError("no folder for the playthrough");
            break;
        }
        const std::string command = "python3 " + quoted(std::string(KX_BENCH_SOURCE_DIR) + "/tools/run-playthrough") +
                                    " --host " + quoted(KX_BENCH_HOST) + " --work " + quoted(folder) + " --quiet 2>&1";
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
            const int status = ::pclose(pipe);
            if (status != 0) output += "\n(exit status " + std::to_string(status) + ")";
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::smatch usage;
        if (!std::regex_search(output, usage, kUsage) || !std::regex_search(output, kVerdict)) {
            std::fprintf(stderr, "%s", output.c_str());
            state.SkipWithError("the playthrough did not end as expected");
            break;
        }
        cpu = std::stod(usage[1]);
        user = std::stod(usage[2]);
        system = std::stod(usage[3]);
        peakKb = std::stod(usage[4]);
        state.SetIterationTime(cpu);
    }
    state.counters["cpu_s"] = cpu;
    state.counters["user_s"] = user;
    state.counters["system_s"] = system;
    state.counters["peak_mb"] = peakKb / 1024.0;
}
// One play is minutes of game in seconds of CPU: once is enough.
BENCHMARK(BM_Playthrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
