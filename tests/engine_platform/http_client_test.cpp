/*
 * Sends requests through HttpClient to a small server on the same machine and checks what reaches
 * the handlers. get() only starts a request; its handler runs later, inside poll(), on the thread
 * that calls it. Tests therefore start requests, loop in pollUntilIdle() until none is pending,
 * and then inspect the Outcome that recordInto() filled. The timeout is a setting shared by the
 * whole client, so tests set it just before the requests that depend on it.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_http_server.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;

struct Outcome {
    // A count rather than a flag, so that a handler called twice is noticed.
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
};

// Polls as the frame loop would until every request is answered. The wall-clock guard only keeps a
// broken client from hanging the run; nothing here measures how long a request took.
bool pollUntilIdle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (HttpClient::pendingCount() > 0) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        HttpClient::poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The handler keeps a reference, so the Outcome must stay alive and in place until the request is
// answered. The response is copied in because it is examined after the handler has returned.
engine::HttpHandler recordInto(Outcome& outcome) {
    return [&outcome](const HttpResponse& response) {
        ++outcome.calls;
        outcome.response = response;
        outcome.thread = std::this_thread::get_id();
    };
}

// Generous for requests that get an answer, so a loaded machine does not turn them into timeouts;
// short for the server that never answers.
constexpr long kAnswerTimeoutMs = 15000;
constexpr long kSilentTimeoutMs = 300;

class HttpClientTest : public testing::Test {
  protected:
    void SetUp() override {
        // Without a running server the setup stops here and the test body is skipped.
        ASSERT_TRUE(server.running());
        server.addRoute("/hello", 200, "hello, table");
        server.addRoute("/gone", 404, "no picture here");
        server.addRoute("/broken", 500, "");
        server.addSilentRoute("/silent");
        HttpClient::setTimeoutMilliseconds(kAnswerTimeoutMs);
    }
    // The setting outlives the fixture, so a short timeout must not leak into later tests.
    void TearDown() override { HttpClient::setTimeoutMilliseconds(30000); }

    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, EachOutcomeReachesItsHandlerOnceOnTheMainThread) {
    const struct {
        const char* what;
        std::string url;
        bool succeeded;
        long status;
        std::string body;
    } cases[] = {
        {"200 with a body", server.url("/hello"), true, 200, "hello, table"},
        {"404", server.url("/gone"), false, 404, "no picture here"},
        {"500", server.url("/broken"), false, 500, ""},
        {"refused port", "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/x", false,
         0, ""},
        {"no answer within the timeout", server.url("/silent"), false, 0, ""},
        {"not a web address", "file:///etc/hostname", false, 0, ""},
        {"malformed address", "http://[not an address", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome;
        std::string tag = "tag:";
        tag += c.what;
        HttpClient::setTimeoutMilliseconds(c.url == server.url("/silent") ? kSilentTimeoutMs
                                                                          : kAnswerTimeoutMs);
        HttpClient::get(c.url, tag, recordInto(outcome));
        EXPECT_EQ(outcome.calls, 0) << "the handler must wait for poll()";
        ASSERT_TRUE(pollUntilIdle());
        // The request is already answered; further polls would expose a handler that is called
        // again.
        for (int extra = 0; extra < 5; ++extra) HttpClient::poll();

        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
        EXPECT_EQ(outcome.response.tag, tag);
        EXPECT_EQ(outcome.response.succeeded, c.succeeded);
        // An error answer such as 404 keeps its status and body although it does not count as
        // succeeded. When no answer arrives at all, the status is 0.
        EXPECT_EQ(outcome.response.statusCode, c.status);
        EXPECT_EQ(std::string(outcome.response.body.begin(), outcome.response.body.end()), c.body);
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(outcome.response.error.empty(), c.succeeded);
    }
}

TEST_F(HttpClientTest, ConcurrentRequestsAreEachAnsweredOnce) {
    // Sized up front: growing the vector later would move the elements that the handlers refer to.
    std::vector<Outcome> outcomes(8);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        // The remainder picks the route: 0, 3 and 6 get a 404, 1, 4 and 7 succeed, and 2 and 5
        // time out.
        const std::string path = i % 3 == 0 ? "/gone" : (i % 3 == 1 ? "/hello" : "/silent");
        HttpClient::setTimeoutMilliseconds(path == "/silent" ? kSilentTimeoutMs : kAnswerTimeoutMs);
        HttpClient::get(server.url(path), std::to_string(i), recordInto(outcomes[i]));
    }
    // Requests stay pending until poll() delivers them, so all eight count here even if some
    // answers have already arrived.
    EXPECT_EQ(HttpClient::pendingCount(), outcomes.size());
    ASSERT_TRUE(pollUntilIdle());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_EQ(outcomes[i].response.tag, std::to_string(i));
        EXPECT_EQ(outcomes[i].response.succeeded, i % 3 == 1);
    }
}

TEST_F(HttpClientTest, AHandlerMaySendTheNextRequest) {
    Outcome second;
    int firstCalls = 0;
    HttpClient::get(server.url("/gone"), "first", [&](const HttpResponse&) {
        ++firstCalls;
        // Runs inside poll(). The new request must count as pending by the time the handler
        // returns, or pollUntilIdle() would stop before it is answered.
        HttpClient::get(server.url("/hello"), "second", recordInto(second));
    });
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.response.succeeded);
}

TEST_F(HttpClientTest, ATooLargeAnswerFails) {
    // One byte over the limit, the smallest body that has to be refused.
    server.addRoute("/huge", 200, std::string(HttpClient::kMaxBodyBytes + 1, 'x'));
    Outcome outcome;
    HttpClient::get(server.url("/huge"), "huge", recordInto(outcome));
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.response.succeeded);
    // Whatever part of the body is kept must not exceed the limit, even though the request failed.
    EXPECT_TRUE(outcome.response.body.size() <= HttpClient::kMaxBodyBytes);
}

}  // namespace
