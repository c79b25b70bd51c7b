#include "support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace kxtest {

namespace {

// The first line the script prints, read within the time-out.
int readPort(int fd, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string line;
    while (line.size() < 16) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        char c = 0;
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0 || ::read(fd, &c, 1) != 1)
            return 0;
        if (c == '\n') break;
        line.push_back(c);
    }
    return std::atoi(line.c_str());
}

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

bool ServerProcess::start(const std::string& script, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment) {
    stop();
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        for (const std::string& own : environment) replaced = replaced || nameOf(own) == nameOf(*entry);
        if (!replaced) variables.push_back(*entry);
    }
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& entry : variables) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {"python3", script};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) return false;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const int spawned = ::posix_spawnp(&_pid, "python3", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _input = toChild[1];
    if (spawned != 0) _pid = -1;
    _port = spawned == 0 ? readPort(fromChild[0], 10000) : 0;
    ::close(fromChild[0]);
    if (_port <= 0) {
        stop();
        return false;
    }
    return true;
}

void ServerProcess::stop() {
    if (_input >= 0) {
        ::close(_input);  // the script leaves when its input closes
        _input = -1;
    }
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }
    _port = 0;
}

}  // namespace kxtest
