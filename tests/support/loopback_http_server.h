#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, running on a thread of the test. Each path answers
// with a fixed status and body, or is "silent": the connection is accepted and never answered.
// Unknown paths answer 404. The server stops when the object is destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void addRoute(const std::string& path, int status, const std::string& body);
    void addSilentRoute(const std::string& path);

    [[nodiscard]] bool running() const { return listenFd_ >= 0; }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url(const std::string& path) const;
    [[nodiscard]] int requestsSeen() const { return requests_.load(); }

    // A port on 127.0.0.1 that nothing listens on (bound once, then closed).
    static int closedPort();

  private:
    struct Route {
        int status = 200;
        std::string body;
        bool silent = false;
    };
    void serve();
    void answer(int fd, const std::string& request);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread thread_;
};
