// The launch from exec: a returning player's launch by the host program,
// from the start of its process to its first screen, against the plain
// jsoncpp program (kxplainjson) reading and parsing the same documents,
// process start included on both sides. The two run in turns, one after
// the other, round by round (which goes first alternates), so a busy spell
// of the machine weighs on both; each side's figure is its median.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/LaunchDocuments.h"

extern char** environ;

namespace {

constexpr int kRounds = 40;

struct Run {
    bool ok = false;
    double cpuMs = 0.0;
    double wallMs = 0.0;
};

// Runs the program to its end with its output thrown away: its own CPU
// (user and system, every thread) and the wall time from spawn to its end.
Run runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    const auto end = std::chrono::steady_clock::now();
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.wallMs = std::chrono::duration<double, std::milli>(end - begin).count();
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_LaunchFromExec(benchmark::State& state) {
    char pattern[] = "/tmp/kxbench-exec-XXXXXX";
    if (!::mkdtemp(pattern)) {
        state.SkipWithError("no folder for the returning player's install");
        return;
    }
    const std::string folder = std::string(pattern) + "/";
    const std::string host = KX_BENCH_HOST;
    // A returning player's install: the tutorial played, a save and settings left.
    const Run installed =
        runProgram({host, "--returning-player", "--offline", "--frames", "0", "--screen", "off", "--writable", folder});
    const std::vector<std::string> launch = {host,  "--launch-only", "--offline", "--screen",
                                             "off", "--writable",    folder};
    std::vector<std::string> plain = {KX_BENCH_PLAIN_JSON};
    for (const bench::LaunchDocument& document : bench::returningLaunchDocuments())
        plain.push_back(document.onWritablePath ? folder + document.path
                                                : std::string(KX_BENCH_RESOURCES) + "/" + document.path);
    std::vector<double> launchCpu, launchWall, plainCpu, plainWall;
    for (auto _ : state) {
        if (!installed.ok) {
            state.SkipWithError("the returning player's install could not be made");
            break;
        }
        // One of each first: the files and programs come into the page cache.
        if (!runProgram(launch).ok || !runProgram(plain).ok) {
            state.SkipWithError("the launch or the plain program failed");
            break;
        }
        bool failed = false;
        for (int round = 0; round < kRounds && !failed; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool launchTurn = (round + turn) % 2 == 0;
                const Run run = runProgram(launchTurn ? launch : plain);
                failed |= !run.ok;
                (launchTurn ? launchCpu : plainCpu).push_back(run.cpuMs);
                (launchTurn ? launchWall : plainWall).push_back(run.wallMs);
            }
        }
        if (failed) {
            state.SkipWithError("a launch or a plain run failed");
            break;
        }
        state.SetIterationTime(median(launchWall) * 1e-3);
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    state.counters["rounds"] = static_cast<double>(launchCpu.size());
    state.counters["launch_cpu_ms"] = median(launchCpu);
    state.counters["launch_wall_ms"] = median(launchWall);
    state.counters["plain_cpu_ms"] = median(plainCpu);
    state.counters["plain_wall_ms"] = median(plainWall);
}
BENCHMARK(BM_LaunchFromExec)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
