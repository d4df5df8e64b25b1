#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>
#include <memory>
#include <thread>

// A test with a server on loopback, whose page "/silent" does not answer while the test lasts.
class LoopbackTest : public testing::Test {
protected:
    LoopbackTest() : LoopbackTest(std::make_unique<httplib::Server>(), "http") {}
    // For a server of another kind, such as one that speaks TLS.
    LoopbackTest(std::unique_ptr<httplib::Server> server, std::string scheme)
        : _server(std::move(server)), _scheme(std::move(scheme)) {}

    // After the derived constructor has added its pages.
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        server.Get("/silent", [this](const httplib::Request&, httplib::Response&) { _testOver.wait(); });
        _port = server.bind_to_any_port("127.0.0.1");
        _listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    void TearDown() override {
        _testOver.count_down();
        server.stop();
        _listener.join();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return _scheme + "://127.0.0.1:" + std::to_string(_port) + path; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    std::latch _testOver{1};
    int _port = 0;
    std::jthread _listener;

protected:
    // After the members that it depends on.
    httplib::Server& server = *_server;
};
