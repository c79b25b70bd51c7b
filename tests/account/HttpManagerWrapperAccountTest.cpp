// The account-service requests on the wire: paths, bodies, header lines and
// signature, as the loopback service receives them.
#include <functional>
#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "account/AccountServiceTest.h"
#include "engine/CredentialStore.h"
#include "engine/HttpResponse.h"
#include "engine/Sha1.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

using kxtest::TestAccountServer;

// Each test calls the wrapper, settles, and then compares two sides: the requests as the server
// received them and the answer as the callback saw it.
class HttpManagerWrapperAccountTest : public kxtest::AccountServiceTest {
protected:
    // The starting code of -1 tells a callback that never ran from a request that failed without
    // an HTTP status, which reports 0.
    struct Answer {
        int calls = 0;
        long code = -1;
        bool succeeded = false;
        std::string tag;
        std::string body;
    };
    // The callback keeps a reference, not a copy. The Answer must stay alive until the request has
    // been answered, so tests declare it before sending and settle before it goes out of scope.
    static KX::Http::Callback record(Answer& answer) {
        return [&answer](eng::HttpClient*, eng::HttpResponse* response) {
            ++answer.calls;
            answer.code = response->getResponseCode();
            answer.succeeded = response->isSucceed();
            answer.tag = response->getHttpRequest()->getTag();
            // The data is a byte vector with no closing zero, so it is copied by range and not as
            // a C string.
            const std::vector<char>* data = response->getResponseData();
            answer.body.assign(data->begin(), data->end());
        };
    }
    static KX::Http::Callback ignore() {
        return [](eng::HttpClient*, eng::HttpResponse*) {};
    }
    // An empty list gives an empty array, not null; the test of invalid input relies on that.
    static eng::Array* ids(std::initializer_list<const char*> values) {
        eng::Array* array = eng::Array::create();
        for (const char* value : values) array->addObject(eng::String::create(value));
        return array;
    }
    // The name goes to the user defaults and the password to the credential store. Requests to the
    // game's own service take both from there and not from their arguments.
    static void storeCredentials(const std::string& name, const std::string& password) {
        eng::UserDefault::getInstance()->setStringForKey("glent_userName", name);
        eng::CredentialStore::getInstance()->store("glent_password", password);
    }
    // The header lines the game chose, in the order they arrived.
    static std::vector<std::string> gameHeaders(const TestAccountServer::Request& request) {
        std::vector<std::string> chosen;
        for (const std::string& line : request.headers)
            if (line.rfind("Content-Type:", 0) == 0 || line.rfind("Accept:", 0) == 0 ||
                line.rfind("X-Signature:", 0) == 0)
                chosen.push_back(line);
        return chosen;
    }
    // The key comes straight before the body with no separator. This is the key the fixture gave
    // to both the server and the settings.
    static std::string signatureOf(const std::string& body) {
        return "X-Signature: " + eng::sha1Hex(std::string(kSigningKey) + body);
    }

    HttpManagerWrapper wrapper;
};

// The device id comes from the user defaults. The four strings passed in must leave no trace in
// the body.
TEST_F(HttpManagerWrapperAccountTest, AnonymousSignInIsOneSignedPostThatTheServiceAccepts) {
    eng::UserDefault::getInstance()->setStringForKey("deviceId", "dev-42");
    Answer answer;
    wrapper.authenticateUser(LOGIN_METHOD_ANONYMOUS, record(answer), "ignored", "ignored", "ignored", "ignored");
    settle();

    // Compared as exact text, with the members in alphabetical order, because the signature covers
    // these very bytes.
    const std::string body = R"({"deviceId":"dev-42","method":"device"})";
    const std::vector<TestAccountServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /api/pellock2/user/auth HTTP/1.1");
    EXPECT_EQ(requests[0].body, body);
    // The order is part of the check: the signature comes last, and the test of all the requests
    // reads it from the end of this list.
    EXPECT_EQ(gameHeaders(requests[0]), (std::vector<std::string>{"Content-Type: application/json",
                                                                  "Accept: application/json", signatureOf(body)}));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.code, 200);
    EXPECT_EQ(answer.tag, "anonymous");
    EXPECT_NE(answer.body.find("\"userId\""), std::string::npos) << answer.body;
}

TEST_F(HttpManagerWrapperAccountTest, TheSignatureIsTheDigestOfTheKeyFollowedByExactlyTheBody) {
    const std::string body = R"({"login":"a","method":"glentworks","password":"b"})";
    EXPECT_EQ(getXSignatureString("key", body), "X-Signature: " + eng::sha1Hex("key" + body));
    // The well-known digest of "abc" ties the hash to a fixed value, where the signature checks
    // take their expected value from eng::sha1Hex.
    EXPECT_EQ(getSHA1FromString("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    std::string changed = body;
    // The body ends in b, a quote and a brace, so the third character from the end is the
    // password. Changing that one letter to c must change the signature.
    changed[changed.size() - 3] = 'c';
    EXPECT_NE(getXSignatureString("key", body), getXSignatureString("key", changed));
    EXPECT_NE(getXSignatureString("key", body), getXSignatureString("kez", body));

    // A service with another key refuses the request.
    server.stop();
    // Only the server gets the new key. The settings keep the fixture's key, so the request is
    // signed with one key and checked with another.
    ASSERT_TRUE(server.start(_folder, "AnotherKeyOf22Letters0"));
    // The address is set again because the restarted server may have a different one.
    ASSERT_TRUE(AccountServiceSettings::getInstance()->setBaseUrl(server.baseUrl()));
    eng::UserDefault::getInstance()->setStringForKey("deviceId", "dev-42");
    Answer answer;
    wrapper.authenticateUser(LOGIN_METHOD_ANONYMOUS, record(answer), "", "", "", "");
    settle();
    EXPECT_EQ(answer.code, 401);
    // The 401 does reach the callback, but as an answer that did not succeed.
    EXPECT_FALSE(answer.succeeded);
}

TEST_F(HttpManagerWrapperAccountTest, EachRequestGoesToItsPathWithItsBodyAndTag) {
    // The save supplies the user data object that the next line gives id 7. The registration of an
    // anonymous player sends that id as its playerId, although the call itself passes none.
    installSave(0);
    KXShellController::getInstance()->getUserDataControllerObject()->getUserData()->updateDisplayNameAndUserId("P", 7);
    storeCredentials("player@example.com", "pw-1");
    // In the expected bodies the members are sorted by name and numbers travel as strings, such as
    // "playerId":"7". An empty body marks a GET. The sign-in rows carry the name of their login
    // method as tag, the others an empty one.
    struct Case {
        const char* name;
        std::function<void(HttpManagerWrapper&, const KX::Http::Callback&)> send;
        const char* requestLine;
        const char* body;
        const char* tag;
    } cases[] = {
        {"own-service login",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) {
             // The body holds the stored name and password; none of the "x" arguments shows up in
             // it.
             w.authenticateUser(LOGIN_METHOD_GLENTWORKS, c, "x", "x", "x", "x");
         },
         "POST /api/pellock2/user/auth HTTP/1.1",
         R"({"login":"player@example.com","method":"glentworks","password":"pw-1"})", "glentWorks"},
        {"facebook login",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) {
             // An empty email is no reason to refuse the request: it is sent as an empty string.
             w.authenticateUser(LOGIN_METHOD_FACEBOOK, c, "fb1", "Ann", "Lee", "");
         },
         "POST /api/pellock2/user/auth HTTP/1.1",
         R"({"email":"","facebookId":"fb1","firstName":"Ann","lastName":"Lee","method":"facebook"})", "facebook"},
        {"google login ignores its third string",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) {
             // Google has one display name, so "third" is dropped, whereas the Facebook row sends
             // the same position as lastName.
             w.authenticateUser(LOGIN_METHOD_GOOGLE, c, "g1", "Ann", "third", "a@b.c");
         },
         "POST /api/pellock2/user/auth HTTP/1.1",
         R"({"displayName":"Ann","email":"a@b.c","googleId":"g1","method":"google"})", "google"},
        {"game center with empty ids",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) {
             // Empty strings are accepted for this method, while a Google login with an empty
             // display name is refused.
             w.authenticateUser(LOGIN_METHOD_GAMECENTER, c, "", "", "third", "fourth");
         },
         "POST /api/pellock2/user/auth HTTP/1.1", R"({"displayName":"","gameCenterId":"","method":"gamecenter"})",
         "gameCenter"},
        {"service added to account 0",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) {
             // Id 0 counts as a real player here and is sent as "0", not taken to mean that there
             // is none.
             w.authenticateUserWithAnotherService(0, LOGIN_METHOD_GAMECENTER, c, "gc1", "Ann", "", "");
         },
         "POST /api/pellock2/user/auth HTTP/1.1",
         R"({"displayName":"Ann","gameCenterId":"gc1","method":"gamecenter","playerId":"0"})", "gameCenter"},
        {"registration of a player who is not anonymous",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.createNewGlentAccount(false, c); },
         "POST /api/pellock2/user/registration HTTP/1.1",
         R"({"email":"player@example.com","method":"glentworks","password":"pw-1"})", ""},
        {"registration of an anonymous player",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.createNewGlentAccount(true, c); },
         "POST /api/pellock2/user/registration HTTP/1.1",
         R"({"email":"player@example.com","method":"glentworks","password":"pw-1","playerId":"7"})", ""},
        {"password reset", [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.resetGlentAccountPassword(c); },
         "POST /api/pellock2/user/passwordreset HTTP/1.1", R"({"login":"player@example.com"})", ""},
        {"follow",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) {
             // The player id appears twice, in the path and in the body, and the ids keep their
             // order in the JSON array.
             w.followFriendsViaSocialService(7, SOCIAL_SERVICE_GAMECENTER, ids({"x", "y"}), c);
         },
         "POST /api/pellock2/user/7/follow HTTP/1.1",
         R"({"playerId":"7","service":"gamecenter","serviceIds":["x","y"]})", ""},
        {"leaderboard",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.downloadLevelLeaderboards(0, "12", c); },
         "POST /api/pellock2/data/leaderboard HTTP/1.1", R"({"levelId":"12","userId":"0"})", ""},
        {"opponents", [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.downloadOpponentScoresJSON(7, 5, c); },
         "POST /api/pellock2/lastmanstanding/opponents HTTP/1.1", R"({"overs":"5","userId":"7"})", ""},
        {"friends of user 0",
         [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.getFriendsListFromServer(0, c); },
         "GET /api/pellock2/user/0/following HTTP/1.1", "", ""},
        {"search", [](HttpManagerWrapper& w, const KX::Http::Callback& c) { w.searchGlentworksFriend("a b&c#", c); },
         "GET /api/pellock2/user/search?q=a%20b%26c%23 HTTP/1.1", "", ""},
    };
    // The server's list grows over the whole loop, so each row expects exactly one more request
    // than the row before.
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer;
        c.send(wrapper, record(answer));
        settle();
        const std::vector<TestAccountServer::Request> requests = server.requests();
        // ASSERT, because the next line indexes the list and would read past its end if nothing
        // had arrived.
        ASSERT_EQ(requests.size(), seen + 1);
        const TestAccountServer::Request& request = requests[seen++];
        // For the search row this also checks the escaping: "a b&c#" arrives as a%20b%26c%23, so
        // the & cannot begin another parameter and the # cannot cut the query short.
        EXPECT_EQ(request.requestLine, c.requestLine);
        EXPECT_EQ(request.body, c.body);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.tag, c.tag);
        // Only requests with a body are signed. For a GET the other branch makes sure that no
        // signature line was sent at all.
        if (*c.body) {
            EXPECT_EQ(gameHeaders(request).back(), signatureOf(c.body));
            // Other status codes are let through; this row is about the request, not about what
            // the service makes of it.
            EXPECT_NE(answer.code, 401) << "the service refused the signature";
        } else {
            for (const std::string& line : request.headers) EXPECT_NE(line.rfind("X-Signature:", 0), 0u) << line;
        }
    }
}

// The rows depend on an empty start: no credentials and no device id are stored in this test.
TEST_F(HttpManagerWrapperAccountTest, InvalidInputSendsNothing) {
    struct Case {
        const char* name;
        std::function<void(HttpManagerWrapper&)> send;
        const char* logLine;
    } cases[] = {
        {"google without a display name",
         [](HttpManagerWrapper& w) { w.authenticateUser(LOGIN_METHOD_GOOGLE, ignore(), "g1", "", "", ""); },
         "ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForGoogleLogin"},
        {"own service without stored credentials",
         [](HttpManagerWrapper& w) { w.authenticateUser(LOGIN_METHOD_GLENTWORKS, ignore(), "", "", "", ""); },
         "ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForGlentworksLogin"},
        {"anonymous without a device id",
         [](HttpManagerWrapper& w) { w.authenticateUser(LOGIN_METHOD_ANONYMOUS, ignore(), "", "", "", ""); },
         "ERROR: HttpManagerWrapper::authenticateUser failed to create the request body for the authenticate request."},
        {"a device added to an account",
         [](HttpManagerWrapper& w) {
             w.authenticateUserWithAnotherService(7, LOGIN_METHOD_ANONYMOUS, ignore(), "", "", "", "");
         },
         "ERROR: HttpManagerWrapper::authenticateUser failed to create the request body for the authenticate request."},
        {"follow with no ids",
         [](HttpManagerWrapper& w) { w.followFriendsViaSocialService(7, SOCIAL_SERVICE_FACEBOOK, ids({}), ignore()); },
         "ERROR: Invalid input argument(s) passed to HttpManagerWrapper::createRequestBodyForFollowFriends"},
        {"search for nothing", [](HttpManagerWrapper& w) { w.searchGlentworksFriend("", ignore()); },
         "ERROR: Invalid input argument passed to HttpManagerWrapper::searchGlentworksFriend"},
        {"leaderboard of no level", [](HttpManagerWrapper& w) { w.downloadLevelLeaderboards(7, nullptr, ignore()); },
         "ERROR: Invalid input argument passed to HttpManagerWrapper::downloadLevelLeaderboards"},
        {"download without a tag",
         [](HttpManagerWrapper& w) { w.downloadFileFromUrl("http://127.0.0.1:1/x", nullptr, ignore()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows expect the same message, so a line left from an earlier row must not satisfy a
        // later one.
        logs->clear();
        c.send(wrapper);
        // A row with a null log line has no message to look for.
        if (c.logLine) {
            EXPECT_TRUE(logs->hasLine(c.logLine));
        }
    }
    // One wait after the loop covers all the rows, since none of them may have reached the server.
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpManagerWrapperAccountTest, NoLogLineHoldsTheKeyThePasswordOrABodyWithIt) {
    storeCredentials("player@example.com", "pw-Secret9");
    wrapper.authenticateUser(LOGIN_METHOD_GLENTWORKS, ignore(), "", "", "", "");
    // Registration carries the password in its body as well, so both kinds of request that hold it
    // are tried.
    wrapper.createNewGlentAccount(false, ignore());
    settle();
    // Both requests must really have been sent, otherwise a log without secrets would prove
    // nothing.
    ASSERT_EQ(server.requests().size(), 2u);
    for (const std::string& line : logs->lines()) {
        EXPECT_EQ(line.find("pw-Secret9"), std::string::npos) << line;
        EXPECT_EQ(line.find(kSigningKey), std::string::npos) << line;
        // Not even the header's name may be logged, which also rules out the whole signature line.
        EXPECT_EQ(line.find("X-Signature"), std::string::npos) << line;
    }
}

TEST_F(HttpManagerWrapperAccountTest, WithoutTheServiceSettingsNothingIsSentAndTheRequestFailsOnTheNextFrame) {
    AccountServiceSettings* settings = AccountServiceSettings::getInstance();
    // Plain http to another host is refused, so a password never travels in the clear.
    for (const char* url : {"http://accounts.example.com", "ftp://127.0.0.1", "http://127.example.com"}) {
        EXPECT_FALSE(settings->setBaseUrl(url)) << url;
        // A refused address leaves the earlier one in force instead of clearing it.
        EXPECT_EQ(settings->getBaseUrl(), server.baseUrl());
    }
    EXPECT_TRUE(logs->hasLine(
        "ERROR: AccountServiceSettings: the account service must use https unless it is on this machine."));
    // One key for each way to fail: too short, the right length of 22 but with a "!", and 23
    // characters long.
    for (const char* key : {"short", "Kx7TestSigningKey22ab!", "Kx7TestSigningKey22abcd"})
        EXPECT_FALSE(settings->setSigningKey(key)) << key;

    settings->reset();  // nothing on the writable path, nothing in the environment
    eng::UserDefault::getInstance()->setStringForKey("deviceId", "dev-42");
    Answer answer;
    wrapper.authenticateUser(LOGIN_METHOD_ANONYMOUS, record(answer), "", "", "", "");
    // The failure is not reported from inside the call. The caller gets control back first, and
    // the callback runs on the next frame, just as with a request that was sent.
    EXPECT_EQ(answer.calls, 0);
    stepFrames(1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.succeeded);
    // 0 and not the initial -1: the callback did run, but there was no HTTP status to report. The
    // tag is still set, so the handler can tell which login failed.
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.tag, "anonymous");
    settle();
    EXPECT_TRUE(server.requests().empty());
}

// Each reset drops the values held so far, so the getters that follow show what the document and
// the environment supply.
TEST_F(HttpManagerWrapperAccountTest, SettingsComeFromTheWritablePathDocumentAndTheEnvironmentWins) {
    AccountServiceSettings* settings = AccountServiceSettings::getInstance();
    kxtest::writeFile(writable(AccountServiceSettings::kFileName),
                      R"({"account_service_base_url": "https://accounts.example.com/",
                          "request_signing_key": "DocumentKey0123456789a"})");
    settings->reset();
    // The closing slash of the document's address is removed. Request paths start with a slash of
    // their own, so keeping it would double it.
    EXPECT_EQ(settings->getBaseUrl(), "https://accounts.example.com");
    EXPECT_EQ(settings->getSigningKey(), "DocumentKey0123456789a");

    ::setenv(AccountServiceSettings::kUrlVariable, "http://127.0.0.1:4242", 1);
    ::setenv(AccountServiceSettings::kKeyVariable, "not a key", 1);
    // The variables have no effect on values already read, hence a second reset.
    settings->reset();
    // A failed EXPECT lets the test run on to the unsetenv calls. The environment belongs to the
    // whole process, and a variable left behind would reach later tests.
    EXPECT_EQ(settings->getBaseUrl(), "http://127.0.0.1:4242");
    // Address and key are decided separately. The address comes from the environment, but "not a
    // key" has spaces and only 9 characters, so it is refused and the document's key stays.
    EXPECT_EQ(settings->getSigningKey(), "DocumentKey0123456789a");
    ::unsetenv(AccountServiceSettings::kUrlVariable);
    ::unsetenv(AccountServiceSettings::kKeyVariable);
    EXPECT_TRUE(logs->hasLine("ERROR: KX_ACCOUNT_SIGNING_KEY: the request-signing key must be 22 letters and digits."));
    // The message about the refused key names the variable, and the key that is in use must not
    // turn up in any line either.
    for (const std::string& line : logs->lines()) EXPECT_EQ(line.find("DocumentKey"), std::string::npos) << line;
}

}  // namespace
