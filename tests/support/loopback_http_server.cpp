/*
 * Answers HTTP requests from one background thread that polls the listening socket and the
 * accepted connections together. The constructor binds, listens and then starts the thread; the
 * destructor raises a stop flag, joins and only then closes the listener. Routes may be added
 * while the thread runs, so their map is behind a mutex, while the stop flag and request counter
 * are atomic. A request counts as complete at the blank line that ends its headers.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

int bindLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname() below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = bindLoopback(&port_);
    if (listenFd_ >= 0 && ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
    if (listenFd_ >= 0) thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // The thread looks at stop_ again after at most one 20 ms poll; joining first keeps it from
    // polling a closed descriptor.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
}

void LoopbackHttpServer::addRoute(const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{status, body, false};
}

void LoopbackHttpServer::addSilentRoute(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{0, {}, true};
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The socket is bound but never listens, so connecting to the port is refused until something else
// takes it. Gives 0 when binding fails.
int LoopbackHttpServer::closedPort() {
    int port = 0;
    const int fd = bindLoopback(&port);
    if (fd >= 0) ::close(fd);
    return port;
}

void LoopbackHttpServer::serve() {
    struct Connection {
        int fd;
        std::string received;
        bool done;
    };
    std::vector<Connection> connections;
    // Bounded by the test: the loop ends as soon as the server object is destroyed.
    while (!stop_) {
        // Slot 0 is the listener and slot i belongs to connections[i - 1]. Finished connections
        // keep their slot, with no events asked for, so the indices stay aligned.
        std::vector<pollfd> watched{{listenFd_, POLLIN, 0}};
        for (const Connection& c : connections)
            watched.push_back({c.fd, static_cast<short>(c.done ? 0 : POLLIN), 0});
        if (::poll(watched.data(), watched.size(), 20) <= 0) continue;
        if (watched[0].revents & POLLIN) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) connections.push_back({fd, {}, false});
        }
        // Bounded by `watched`, not `connections`: one accepted just above has no slot yet and is
        // read in the next round.
        for (std::size_t i = 1; i < watched.size(); ++i) {
            Connection& c = connections[i - 1];
            if (c.done || !(watched[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
            if (n <= 0) {
                c.done = true;
                continue;
            }
            c.received.append(buffer, static_cast<std::size_t>(n));
            // The blank line may be split between reads, so the search runs over everything
            // received so far.
            if (c.received.find("\r\n\r\n") != std::string::npos) {
                ++requests_;
                answer(c.fd, c.received);
                c.done = true;
            }
        }
    }
    for (const Connection& c : connections) ::close(c.fd);
}

void LoopbackHttpServer::answer(int fd, const std::string& request) {
    // For "GET /a HTTP/1.1" start is 4 and end is 6, giving "/a". Without any space, npos + 1
    // wraps to 0 and the whole request is taken as the path.
    const std::size_t start = request.find(' ') + 1;
    const std::size_t end = request.find(' ', start);
    const std::string path = request.substr(start, end - start);
    Route route{404, "no such page", false};
    {
        // The route is copied out so that the lock is not held while writing to the socket.
        std::lock_guard lock(mutex_);
        const auto found = routes_.find(path);
        if (found != routes_.end()) route = found->second;
    }
    if (route.silent) return;  // keep the connection open, never answer
    std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) +
                        "\r\nContent-Length: " + std::to_string(route.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + route.body;
    std::size_t sent = 0;
    while (sent < reply.size()) {
        const ssize_t n = ::write(fd, reply.data() + sent, reply.size() - sent);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}
