/*
 * Runs web requests side by side on libcurl's multi interface. Send puts a Transfer in the
 * client's list and returns a response that stays empty until a Poll. Poll lets libcurl move data,
 * which arrives through Receive, then has Complete turn each ended exchange into an answer and
 * Deliver hand it to the caller. A transfer holds its response only weakly, so once the caller
 * drops it, the next Poll removes the transfer and with it the exchange.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "platform/net/Network.h"
#include "platform/text/Strings.h"

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

// Kept outside Client, so that Close does not set it back to zero.
int exchangesStarted = 0;

/// One exchange, attached to the client's multi handle for as long as it lives.
class Transfer {
public:
    // A refused request is finished at once and not attached to the multi handle; its error waits
    // in m_Answer for the next Poll.
    Transfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<HttpResponse> receiver)
        : m_Multi(multi), m_Request(request), m_Receiver(std::move(receiver)) {
        // libcurl reads the address as a C string and would stop at a zero byte, so it would
        // request something other than what was checked.
        if (!Url::IsWebAddress(request.url) || request.url.find('\0') != std::string::npos) {
            Finish("Not an http or https address");
        } else if (!Network::Reachable()) {
            Finish("The network is not reachable");
        } else {
            Configure();
            curl_multi_add_handle(m_Multi, m_Easy.get());
            ++exchangesStarted;
        }
    }
    ~Transfer() { curl_multi_remove_handle(m_Multi, m_Easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return m_Easy.get(); }

    void Complete(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        m_Answer.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            m_Answer.body.clear();
            // A refusal by Receive comes back from libcurl as a plain write error, so m_TooLarge
            // supplies the real reason.
            return Finish(m_TooLarge ? "The answer is too large" : curl_easy_strerror(result));
        }
        // The -1 asks for the last request's headers, so those of redirects on the way are left
        // out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header));) {
            m_Answer.headers.emplace_back(header->name, header->value);
        }
        Finish(status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "");
    }

    /// Hands a finished answer over. True when the transfer is of no further use.
    bool Deliver() {
        const std::shared_ptr<HttpResponse> receiver = m_Receiver.lock();
        if (!receiver) return true;
        if (m_Answer.done) *receiver = std::move(m_Answer);
        return receiver->done;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, m_Request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Abandoning a transfer must not wait for its name look-up.
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Zero would switch libcurl's time limit off, so a timeout of 0.0004 seconds becomes 1
        // millisecond instead.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(m_Request.timeoutSeconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        ConfigureMethod();
        ConfigureHeaders();
    }

    void ConfigureMethod() {
        using enum HttpRequest::Method;
        if (m_Request.method == Head) Set(CURLOPT_NOBODY, 1L);
        // The body options below make the request a POST; this changes only the method's name to
        // PUT.
        if (m_Request.method == Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        if (m_Request.method == Put || m_Request.method == Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
            // libcurl keeps this pointer and does not copy the bytes, so m_Request must stay
            // unchanged while the transfer lives. The size set above lets the body contain zero
            // bytes.
            Set(CURLOPT_POSTFIELDS, m_Request.body.data());
        }
    }

    void ConfigureHeaders() {
        for (const auto& [name, value] : m_Request.headers) {
            // "Name;" is how libcurl is asked for a header without a value.
            const std::string line = value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
            // A line break inside would start another header, so this one is left out and the rest
            // still go.
            if (line.find_first_of("\r\n") != line.npos) continue;
            // Ownership is released first because the call returns the same list head again; reset
            // would otherwise free the list it is given.
            m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // An answer of exactly maxAnswerBytes still passes; one byte more stops the transfer.
        transfer.m_TooLarge = transfer.m_Answer.body.size() + count > transfer.m_Request.maxAnswerBytes;
        if (transfer.m_TooLarge) return CURL_WRITEFUNC_ERROR;
        transfer.m_Answer.body.append(bytes, count);
        return count;
    }

    void Finish(std::string error) {
        m_Answer.error = std::move(error);
        m_Answer.done = true;
    }

    CURLM* m_Multi;
    HttpRequest m_Request;
    std::weak_ptr<HttpResponse> m_Receiver;
    HttpResponse m_Answer;
    bool m_TooLarge = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, curl_slist_free_all};
    // Declared last so that it is destroyed first, while the request body and header list it
    // points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Easy{curl_easy_init(), curl_easy_cleanup};
};

struct Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        // The transfers detach themselves from multi, so they must go before it is cleaned up.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    // A list keeps each Transfer at a fixed address, which libcurl holds as the write callback's
    // data.
    std::list<Transfer> transfers;
};

/// Made by the first request, so a game that sends none never starts the library.
std::unique_ptr<Client> client;

HttpRequest WithBody(HttpRequest::Method method, std::string url, std::string contentType, std::string body) {
    return {method, std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {Method::Get, std::move(url), {}, {}};
}

HttpRequest HttpRequest::Head(std::string url) {
    return {Method::Head, std::move(url), {}, {}};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return WithBody(Method::Post, std::move(url), "application/x-www-form-urlencoded", Url::EncodeForm(fields));
}

HttpRequest HttpRequest::PostText(std::string url, std::string text) {
    return WithBody(Method::Post, std::move(url), "text/plain; charset=utf-8", std::move(text));
}

HttpRequest HttpRequest::Put(std::string url, std::string bytes) {
    return WithBody(Method::Put, std::move(url), "application/octet-stream", std::move(bytes));
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        if (Strings::EqualsIgnoreCase(headerName, name)) return value;
    }
    return {};
}

std::shared_ptr<const HttpResponse> Http::Send(const HttpRequest& request) {
    if (!client) client = std::make_unique<Client>();
    auto response = std::make_shared<HttpResponse>();
    client->transfers.emplace_back(client->multi, request, response);
    return response;
}

void Http::Poll() {
    if (!client || client->transfers.empty()) return;
    int count = 0;
    curl_multi_perform(client->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client->multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Every attached handle belongs to a transfer in the list, so the search finds one. No
        // transfer may be removed inside this loop, since removing its handle invalidates the
        // message.
        std::ranges::find(client->transfers, message->easy_handle, &Transfer::Handle)->Complete(message->data.result);
    }
    client->transfers.remove_if([](Transfer& transfer) { return transfer.Deliver(); });
}

void Http::WaitForActivity(int milliseconds) {
    // Only waits; the data is moved by the next Poll.
    if (client && !client->transfers.empty()) curl_multi_poll(client->multi, nullptr, 0, milliseconds, nullptr);
}

int Http::ExchangesStarted() {
    return exchangesStarted;
}

void Http::Close() {
    client.reset();
}
