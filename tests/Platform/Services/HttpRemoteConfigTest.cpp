/*
 * Fetches configurations from a loopback server and checks which replies count and when their
 * values show. The constructor sets up one good page and several bad ones, Fetch waits for the
 * outcome, and a fetched value replaces the default only after Activate.
 */
#include "Platform/Services/HttpRemoteConfig.h"

#include "Platform/LoopbackTest.h"
#include "Support/BuildFolders.h"
#include "Support/LogRecorder.h"

#include <future>

namespace {

using namespace std::chrono_literals;
using Platform::HttpRemoteConfig;
using Status = HttpRemoteConfig::FetchStatus;

class RemoteConfigFetch : public LoopbackTest {
protected:
    RemoteConfigFetch() {
        Serve("/good", R"({"on": true, "off": "False", "n": 12.9, "spelt": "30", "text": "hi", "list": [1]})");
        Serve("/missing", "{}", 404);
        Serve("/page", "<html>");
        Serve("/list", "[1]");
        // Still valid JSON, as trailing blanks are allowed, but 8 bytes over the limit, so only
        // its size can make it fail.
        Serve("/huge", R"({"n": 1})" + std::string(HttpRemoteConfig::MAX_BYTES, ' '));
    }

    void Serve(const std::string& path, const std::string& body, int status = 200) {
        // Captures copies, since the handler runs long after this call has returned.
        server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    static Status Fetch(HttpRemoteConfig& config) {
        // Shared with the callback, which may be kept for longer than this function runs.
        const auto status = std::make_shared<std::promise<Status>>();
        config.Fetch(0s, [status](Status result) { status->set_value(result); });
        return status->get_future().get();
    }

    LogRecorder log;
    Platform::Http http;
};

TEST_F(RemoteConfigFetch, ValuesReadAsAnyTypeTheySpellOnceActivated) {
    HttpRemoteConfig config(http, Url("/good"));
    config.SetDefaults({{"n", {.number = 1}}, {"local", {.number = 2}}});
    ASSERT_EQ(Fetch(config), Status::Success);
    // The fetched 12.9 must not show yet.
    EXPECT_EQ(config.GetValue("n").number, 1);

    config.Activate([] {});
    EXPECT_EQ(config.GetValue("n").number, 12.9);
    EXPECT_EQ(config.GetValue("local").number, 2);
    EXPECT_EQ(config.GetValue("spelt").number, 30);
    EXPECT_EQ(config.GetValue("text").text, "hi");
    EXPECT_TRUE(config.GetValue("on").boolean);
    // The text "False", a list and a name that is not there all read as false.
    for (const char* name : {"off", "list", "absent"})
        EXPECT_FALSE(config.GetValue(name).boolean) << name;
}

TEST_F(RemoteConfigFetch, AnythingButATimelyJsonObjectFails) {
    for (const std::string& url : {Url("/missing"), Url("/page"), Url("/list"), Url("/huge"), Url("/silent"),
                                   std::string(), "file://" + (ShippedContentFolder() / "ads.json").string()}) {
        // The short limit is for the silent page, which would otherwise hold up the test.
        HttpRemoteConfig config(http, url, 300ms);
        EXPECT_EQ(Fetch(config), Status::Failure) << url;
    }
}

} // namespace
