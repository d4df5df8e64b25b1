#include "Platform/Http.h"

#include "Platform/LoopbackTest.h"
#include "Platform/SystemNetwork.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

class Requests : public LoopbackTest {
protected:
    Requests() {
        using httplib::Request, httplib::Response;
        server.Get("/page", [](const Request& request, Response& response) {
            response.set_content(request.method + " 0123456789", "text/plain");
        });
        server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/page"); });
        server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
    }

    bool Probe(const std::string& url, std::chrono::seconds timeout = 30s) {
        std::promise<bool> answer;
        Http http;
        SystemNetwork(http).Head(url, timeout, [&](bool ok) { answer.set_value(ok); });
        return answer.get_future().get();
    }

    HttpResult Get(const std::string& url, std::size_t maxBytes) {
        std::promise<HttpResult> answer;
        Http http;
        http.Get(url, 30s, maxBytes, [&](const HttpResult& result) { answer.set_value(result); });
        return answer.get_future().get();
    }
};

TEST_F(Requests, AProbeSucceedsOnlyWhenThePageAnswers) {
    EXPECT_TRUE(Probe(Url("/page")));
    EXPECT_TRUE(Probe(Url("/moved")));
    EXPECT_FALSE(Probe(Url("/no-such-page")));
    EXPECT_FALSE(Probe("http://127.0.0.1:1/refused"));
    EXPECT_FALSE(Probe(Url("/silent"), 1s));
}

TEST_F(Requests, ABodyIsTakenUpToItsLimit) {
    EXPECT_EQ(Get(Url("/page"), 14).body, "GET 0123456789");
    const HttpResult tooLarge = Get(Url("/page"), 13);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_THAT(tooLarge.error, testing::HasSubstr("too large"));
}

TEST_F(Requests, NoLocalFileIsOpenedNotEvenByARedirect) {
    EXPECT_FALSE(Get("file:///dev/null", 100).ok);
    EXPECT_FALSE(Get(Url("/to-file"), 100).ok);
}

TEST_F(Requests, ShutdownCancelsWhatIsUnderWay) {
    bool answered = false;
    Http().Head(Url("/silent"), 30s, [&](const HttpResult&) { answered = true; });
    EXPECT_FALSE(answered);
}

} // namespace
