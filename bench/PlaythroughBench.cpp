// The whole playthrough (tests/playthrough) played by the host program in a
// process of its own, as tools/run-playthrough plays it: the host's CPU time
// and its peak resident memory (the kernel's figure for that process alone),
// and the CPU time of each of its frames (the host's frame timer), the one
// that runs the start sequence apart.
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

// What the host's frame times say: the start sequence's frame, and the
// longest of the others.
struct FrameFigures {
    bool read = false;
    double frames = 0.0;
    double startSequenceCpuUs = 0.0;
    double longestOtherCpuUs = 0.0;
    double longestOtherFrame = 0.0;
    double overTwoMs = 0.0;
};

FrameFigures readFrameTimes(const std::string& path) {
    FrameFigures figures;
    FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return figures;
    unsigned long long startFrame = 0;
    figures.read = std::fscanf(in, "start-sequence-frame %llu\n", &startFrame) == 1;
    unsigned long long frame = 0;
    double cpu = 0.0, wall = 0.0;
    while (figures.read && std::fscanf(in, "%llu %lf %lf\n", &frame, &cpu, &wall) == 3) {
        ++figures.frames;
        if (frame == startFrame) {
            figures.startSequenceCpuUs = cpu;
            continue;
        }
        figures.overTwoMs += cpu > 2000.0;
        if (cpu > figures.longestOtherCpuUs) {
            figures.longestOtherCpuUs = cpu;
            figures.longestOtherFrame = static_cast<double>(frame);
        }
    }
    std::fclose(in);
    figures.read &= figures.frames > 0 && startFrame > 0;
    return figures;
}

void BM_Playthrough(benchmark::State& state) {
    double cpu = 0.0, user = 0.0, system = 0.0, peakKb = 0.0;
    double startCpu = 0.0, longestOtherCpu = 0.0, longestOtherFrame = 0.0, overTwoMs = 0.0, frames = 0.0;
    for (auto _ : state) {
        char folder[] = "/tmp/kxbench-playthrough-XXXXXX";
        if (!::mkdtemp(folder)) {
            state.SkipWithError("no folder for the playthrough");
            break;
        }
        const std::string frameTimes = std::string(folder) + "/frame-times.txt";
        const std::string command = "python3 " + quoted(std::string(KX_BENCH_SOURCE_DIR) + "/tools/run-playthrough") +
                                    " --host " + quoted(KX_BENCH_HOST) + " --work " + quoted(folder) +
                                    " --frame-times " + quoted(frameTimes) + " --quiet 2>&1";
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
            const int status = ::pclose(pipe);
            if (status != 0) output += "\n(exit status " + std::to_string(status) + ")";
        }
        const FrameFigures figures = readFrameTimes(frameTimes);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (!figures.read) {
            state.SkipWithError("the host wrote no frame times");
            break;
        }
        startCpu = figures.startSequenceCpuUs;
        longestOtherCpu = figures.longestOtherCpuUs;
        longestOtherFrame = figures.longestOtherFrame;
        overTwoMs = figures.overTwoMs;
        frames = figures.frames;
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
    state.counters["frames"] = frames;
    state.counters["start_sequence_cpu_us"] = startCpu;
    state.counters["longest_other_cpu_us"] = longestOtherCpu;
    state.counters["longest_other_frame"] = longestOtherFrame;
    state.counters["over_2ms_cpu"] = overTwoMs;
}
// One play is minutes of game in seconds of CPU: once is enough.
BENCHMARK(BM_Playthrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
