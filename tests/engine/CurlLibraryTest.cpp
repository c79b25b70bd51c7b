// The transfer library is opened by the HTTP client's worker before its
// first transfer, not by the program: a launch maps none of the network
// stack, and a library that cannot be loaded fails every request clearly.
#include "engine/CurlLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "support/EngineTest.h"

namespace {

class CurlLibraryTest : public kxtest::EngineTest {
protected:
    // The library name is static and would carry over to later tests. The client goes first, so
    // that no worker made under the test's name is left when the default returns.
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        eng::CurlLibrary::setName(eng::CurlLibrary::kDefaultName);
        EngineTest::TearDown();
    }
};

// Returns what the command prints to standard output. If the pipe cannot be opened the text is
// empty, and the exit status is dropped, so callers must judge by the output alone.
std::string runProgram(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

TEST_F(CurlLibraryTest, ALaunchMapsNoNetworkStackUntilItsFirstRequest) {
    const std::string folder = kxtest::makeTempDir();
    // A process of its own is needed, because other tests may already have mapped the library into
    // this one, and a mapped library would hide what a launch does.
    const std::string output = runProgram(std::string(KX_NETWORK_STACK_LAUNCH) + " " + folder + " 2>/dev/null");
    kxtest::removeTree(folder);
    EXPECT_NE(output.find("after the launch: libcurl mapped: no, libcrypto mapped: no\n"), std::string::npos) << output;
    // The request itself may fail: what counts is that making it mapped the libraries.
    EXPECT_NE(output.find("after a request: libcurl mapped: yes, libcrypto mapped: yes, answered: failed\n"),
              std::string::npos)
        << output;
}

TEST_F(CurlLibraryTest, ALibraryThatCannotBeLoadedFailsEveryRequestWithItsReason) {
    struct Case {
        const char* library;
        const char* reason;
    } cases[] = {
        {"libkx-no-such-transfer-library.so.4",
         "the transfer library libkx-no-such-transfer-library.so.4 could not be loaded: "},
        // A library that is there but is not the transfer library.
        {"libz.so.1", "the transfer library libz.so.1 could not be used: it has no curl_global_init"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        // The old client must go before the name changes, since its worker may already have opened
        // a library; the client made by the next getInstance starts with the new name.
        eng::HttpClient::destroyInstance();
        eng::CurlLibrary::setName(c.library);
        std::vector<std::string> errors;
        // The second request shows that a failed load goes on being reported, with the reason, and
        // not just to the request that met it first.
        for (const char* path : {"/first", "/second"}) {
            auto* request = new eng::HttpRequest();
            request->setUrl(std::string("http://127.0.0.1:1") + path);
            request->setRequestType(eng::HttpRequest::Type::GET);
            request->setResponseCallback([&errors](eng::HttpClient*, eng::HttpResponse* response) {
                EXPECT_FALSE(response->isSucceed());
                EXPECT_EQ(response->getResponseCode(), 0);
                errors.push_back(response->getErrorBuffer());
            });
            eng::HttpClient::getInstance()->send(request);
            // Gives back the creator's reference at once; the response is still delivered later.
            request->release();
        }
        ASSERT_TRUE(eng::HttpClient::getInstance()->waitForIdle(5000));
        // The worker being idle is not enough: the callbacks run in the frame step on this thread.
        // They fill a local list, so they must be through before the round ends.
        eng::Director::getInstance()->stepFrame();
        ASSERT_EQ(errors.size(), 2u);
        // Searching backwards from position 0 tests for a prefix. The first reason ends in a colon
        // because the loader's own words follow, and those differ between systems.
        for (const std::string& error : errors) EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_TRUE(logs->contains(std::string("HttpClient: GET http://127.0.0.1:1/second failed: ") + c.reason));
    }
}

}  // namespace
