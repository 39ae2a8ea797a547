#pragma once
// HTTP GET requests served from the frame loop: the director calls poll() once per frame, which moves
// every transfer forward without blocking and runs the completion handlers of the finished ones, so
// handlers run on the main thread. The client starts no thread of its own. Every request's handler is
// called exactly once: with the status code and body on an answer, or as a failure when the address is
// refused, the connection fails or the timeout passes. Only http and https addresses are fetched.
//
//   engine::HttpClient::get(url, "profile_image", [](const engine::HttpResponse& response) {
//       if (response.succeeded) save(response.body);
//   });
//   ...
//   engine::HttpClient::poll();  // once per frame

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    std::string tag;
    // True for a completed transfer with a 2xx status.
    bool succeeded = false;
    // The HTTP status code; 0 when no answer arrived.
    long statusCode = 0;
    std::vector<std::uint8_t> body;
    // Why the request failed, empty on success.
    std::string error;
};

using HttpHandler = std::function<void(const HttpResponse&)>;

class HttpClient {
  public:
    HttpClient() = delete;

    static void get(const std::string& url, const std::string& tag, HttpHandler handler);

    // Advances all transfers and runs the handlers of those that finished; never blocks.
    static void poll();

    // Requests not yet handed to their handler.
    [[nodiscard]] static std::size_t pendingCount();

    // Limit for a whole request, connection included; applies to requests sent afterwards.
    static void setTimeoutMilliseconds(long milliseconds);
    [[nodiscard]] static long timeoutMilliseconds();

    // Largest body accepted; a longer answer fails the request.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{16} * 1024 * 1024;
};

}  // namespace engine
