/*
 * Runs HTTP GET requests side by side on the caller's thread through one libcurl multi handle.
 * get() sets up a transfer and queues it, and nothing moves until poll() is called, so the program
 * must call it regularly. poll() drives the transfers, turns each finished one into a response and
 * then calls the handlers. Requests that could not start wait in a second list and are reported by
 * the same route. The lists have no lock, so all calls belong on one thread.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <list>
#include <memory>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr long kDefaultTimeoutMs = 30000;

// libcurl keeps pointers to this object and to its errorBuffer during the transfer, so it must not
// move in memory. That is why the lists hold it by unique_ptr and hand it over by splicing.
struct Request {
    CURL* easy = nullptr;
    HttpResponse response;
    HttpHandler handler;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

class Client {
  public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    // Each handle leaves the multi handle before it is freed, and the multi handle goes before the
    // global cleanup; libcurl requires this order.
    ~Client() {
        // Requests still running at exit are dropped without calling their handlers.
        for (auto& request : running_) {
            curl_multi_remove_handle(multi_, request->easy);
            curl_easy_cleanup(request->easy);
        }
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void get(const std::string& url, const std::string& tag, HttpHandler handler) {
        auto request = std::make_unique<Request>();
        request->response.tag = tag;
        request->handler = std::move(handler);
        // Owned here until the transfer has started, so a failed start frees the handle on return.
        // After release() below, complete() or the destructor frees it.
        std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
        const char* problem = nullptr;
        const bool ready = multi_ && easy;
        if (ready && !configure(easy.get(), url, *request)) {
            problem = "unsupported request";
        } else if (!ready || curl_multi_add_handle(multi_, easy.get()) != CURLM_OK) {
            problem = "cannot start a transfer";
        }
        if (problem) {
            // Reported from the next poll(), like every other outcome, so handlers never run inside get().
            request->response.error = problem;
            failedAtStart_.push_back(std::move(request));
            return;
        }
        request->easy = easy.release();
        running_.push_back(std::move(request));
    }

    void poll() {
        std::list<std::unique_ptr<Request>> finished;
        // Taken out of the shared list first: a request that fails to start inside a handler lands
        // in the emptied list and waits for the next poll().
        finished.splice(finished.end(), failedAtStart_);
        if (!running_.empty()) {
            int stillRunning = 0;
            // Does what can be done without waiting and returns, so a slow server does not hold up
            // the caller.
            curl_multi_perform(multi_, &stillRunning);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                for (auto it = running_.begin(); it != running_.end(); ++it) {
                    if ((*it)->easy != message->easy_handle) continue;
                    // Frees the easy handle, and the message is not valid after that; its result
                    // is therefore passed by value and the message is not read again.
                    complete(**it, message->data.result);
                    // The entry now belongs to the other list, so the loop has to stop here rather
                    // than step on from this iterator.
                    finished.splice(finished.end(), running_, it);
                    break;
                }
            }
        }
        // Handlers run last: one may send a new request, which then waits for the next poll().
        for (auto& request : finished) {
            if (request->handler) request->handler(request->response);
        }
    }

    // Requests whose handlers are being called are no longer counted, so the last handler may
    // already see 0.
    [[nodiscard]] std::size_t pendingCount() const { return running_.size() + failedAtStart_.size(); }

    long timeoutMs = kDefaultTimeoutMs;

  private:
    // Called by libcurl for each piece of the body as it arrives. The limit is checked before the
    // piece is added, so the body never exceeds kMaxBodyBytes.
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& request = *static_cast<Request*>(user);
        const std::size_t bytes = size * count;
        auto& body = request.response.body;
        if (body.size() + bytes > HttpClient::kMaxBodyBytes) {
            // libcurl will report only a general write error for the abort; this flag lets
            // complete() give the real reason.
            request.tooLarge = true;
            return 0;  // aborts the transfer
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }

    // Stops at the first option that libcurl refuses, and the request is then reported as
    // unsupported. libcurl copies the string options, so url need not outlive the call.
    bool configure(CURL* easy, const std::string& url, Request& request) const {
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
        // The address comes from outside the library: only web addresses, never local files.
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
        // Bounds the whole transfer, redirects included. The value is read at this point, so a new
        // timeout applies only to requests made later.
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs) == CURLE_OK;
        // No signals: a resolver timeout must not raise SIGALRM in the game's process.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        // The loopback never goes through a proxy set in the environment.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Client::onBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &request) == CURLE_OK;
        return ok;
    }

    // Turns the transfer's result into the response and frees its handle. A status outside 200 to
    // 299 counts as a failure, yet the body received stays in the response: a 404 carries its
    // error page.
    void complete(Request& request, CURLcode result) {
        HttpResponse& response = request.response;
        // Must come before the handle is freed. The status stays 0 when no answer arrived, as with
        // a refused connection.
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        if (result != CURLE_OK) {
            response.succeeded = false;
            // The most specific reason wins: the size limit, then libcurl's detailed message, then
            // the general text for the code.
            response.error = request.tooLarge         ? "answer too large"
                             : request.errorBuffer[0] ? request.errorBuffer
                                                      : curl_easy_strerror(result);
        } else if (response.statusCode < 200 || response.statusCode > 299) {
            response.succeeded = false;
            response.error = "HTTP status " + std::to_string(response.statusCode);
        } else {
            response.succeeded = true;
        }
        if (!response.succeeded) {
            ENGINE_LOG_WARN("HttpClient: request \"%s\" failed: %s", response.tag.c_str(),
                            response.error.c_str());
        }
        curl_multi_remove_handle(multi_, request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::list<std::unique_ptr<Request>> running_;
    std::list<std::unique_ptr<Request>> failedAtStart_;
};

// Created on first use, even if that is only to set the timeout, and destroyed at program exit.
Client& client() {
    static Client instance;
    return instance;
}

}  // namespace

void HttpClient::get(const std::string& url, const std::string& tag, HttpHandler handler) {
    client().get(url, tag, std::move(handler));
}

void HttpClient::poll() {
    client().poll();
}

std::size_t HttpClient::pendingCount() {
    return client().pendingCount();
}

void HttpClient::setTimeoutMilliseconds(long milliseconds) {
    // Zero or a negative value restores the default of 30 seconds; passed on to libcurl, 0 would
    // mean no limit for the transfer.
    client().timeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

long HttpClient::timeoutMilliseconds() {
    return client().timeoutMs;
}

}  // namespace engine
