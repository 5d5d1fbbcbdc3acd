#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Url.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Head, Post, Put };

    Method method = Method::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    float timeoutSeconds = 30;
    /// A longer answer fails whole. The game's answers are lists of a few kilobytes: a megabyte is the least that
    /// a reader of outside input takes, and one that needs more says so.
    std::size_t maxAnswerBytes = kDefaultAnswerLimit;
    static constexpr std::size_t kDefaultAnswerLimit = 1 << 20;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest PostForm(std::string url, const FormFields& fields);
    static HttpRequest PostText(std::string url, std::string text);
    static HttpRequest Put(std::string url, std::string bytes);
};

/// Filled in, between frames, when its exchange ends.
struct HttpResponse {
    bool done = false;
    int status = 0;     ///< 0 when no answer came
    std::string error;  ///< why it failed; never holds the request's path or query
    std::string body;
    HttpHeaders headers;

    /// No complete answer came, or its status was 400 or above.
    bool Failed() const { return !error.empty(); }
    /// By name in any letter case; empty when it is missing.
    std::string Header(std::string_view name) const;
};

/// The web client. It never blocks a frame, speaks only http and https and verifies certificates.
///
/// Routines use it through Fetch.h.
class Http {
public:
    /// The response is never done before the next Poll. Dropping it abandons the exchange.
    static std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);

    static void Poll();
    /// For callers whose frames take no real time: sleeps until an exchange in flight has news, or for the time given.
    static void WaitForActivity(int milliseconds);
    static void Close();

    /// How many exchanges have gone out to the network since the program started: each one opens a connection or
    /// reuses one. Refused requests (not a web address, no network) are not counted.
    static int ExchangesStarted();
};
