#pragma once
// A test server script (tools/test-*-server) run with python3 for a test: it
// listens on the loopback address, prints its port as its first line and
// leaves when its input closes. stop() closes that input and waits for it.
#include <sys/types.h>

#include <string>
#include <vector>

namespace kxtest {

class ServerProcess {
public:
    // Runs the script with the arguments; each "NAME=value" of environment
    // takes the place of the variable of that name. False when the script did
    // not start or printed no port within ten seconds.
    bool start(const std::string& script, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {});
    void stop();
    ~ServerProcess() { stop(); }

    // 0 when it is not running.
    int port() const { return _port; }

private:
    pid_t _pid = -1;
    int _input = -1;
    int _port = 0;
};

}  // namespace kxtest
