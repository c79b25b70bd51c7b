#pragma once
// Fixture of the account-service tests: the host-app stand-in as the Java
// side, a running scene, the loopback account service started with the
// test's own signing key and the game's settings pointed at it, an empty
// credential store, and helpers to hear events and to hand the shell
// controller an answer without the network.
#include <map>
#include <string>
#include <vector>

#include "account/TestAccountServer.h"
#include "hostapp/HostAppFixture.h"

namespace eng {
class HttpResponse;
class Ref;
class Scene;
}  // namespace eng

namespace kxtest {

class AccountServiceTest : public HostAppTest {
protected:
    static constexpr const char* kSigningKey = "Kx7TestSigningKey22abc";

    void SetUp() override;
    void TearDown() override;

    void setOnline(bool online);
    // Waits (bounded) until the worker has answered everything sent, then steps a frame.
    void settle();

    // The packaged catalogues and a save made from the packaged new-player
    // save with the given dollars and level records, installed in the shell.
    void installSave(unsigned dollars, const std::string& levelsJson = "[]");
    std::string savedFile() const;

    // Counts every dispatch of the event from now on, keeping a copy of its
    // user data as JSON text (or "" when it has none, "shell" for the
    // controller, "owner" for the object named so).
    void listen(const std::string& event);
    int heardCount(const std::string& event) const;
    std::vector<std::string> heardData(const std::string& event) const;

    // An autoreleased response as the client would hand it over.
    static eng::HttpResponse* answer(long code, const std::string& body, const std::string& tag = "",
                                     bool succeeded = true);

    static eng::Scene* scene();
    int loaderCount() const;
    // (message, title) of every alert on the running scene, oldest first.
    std::vector<std::pair<std::string, std::string>> alerts() const;

    TestAccountServer server;
    std::string _folder;
    // What listen names "owner"; not retained.
    eng::Ref* _namedOwner = nullptr;

private:
    std::map<std::string, std::vector<std::string>> _heard;
};

}  // namespace kxtest
