/*
 * Runs an httplib server on a thread of its own, over plain HTTP or over TLS with a certificate
 * made on the spot. The constructor returns once the server is running; from then on a request is
 * recorded and answered from a table of handlers keyed by path. The test's thread and the server's
 * threads meet in State, whose mutex guards the table, the record and the ending flag.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

/// Its certificate is in date and names this host, but nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key below signs its own certificate, so a
    // client that verifies finds no authority behind it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the name, the dates and the public key.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& in, httplib::Response& out) {
        // A map holds one value per name, so a repeated header or parameter keeps just one.
        const Request request{
            in.method, in.path, in.body, {in.headers.begin(), in.headers.end()}, {in.params.begin(), in.params.end()}};
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so a request that ends in a 404 is listed too.
        requests.push_back(request);
        const auto handler = handlers.find(in.path);
        // The handler runs with the mutex held: one at a time, and it must not call On, Requests
        // or Count on this server, which would deadlock.
        const Answer answer = handler == handlers.end() ? Answer{.status = 404} : handler->second(request);
        // Waiting lets go of the mutex, so other requests are still answered and the destructor
        // can set the flag.
        if (answer.stalls) ended.wait(lock, [this] { return ending; });

        out.status = answer.status;
        out.set_content(answer.body, "application/octet-stream");
        for (const auto& [name, value] : answer.headers) out.set_header(name, value);
    }

    std::unique_ptr<httplib::Server> server;
    bool secure = false;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::map<std::string, std::function<Answer(const Request&)>> handlers;
    std::vector<Request> requests;
};

namespace {
// Goes up as a constructor begins, so a server that finds no port is counted too.
int started = 0;
}  // namespace

int LoopbackServer::Started() {
    return started;
}

LoopbackServer::LoopbackServer(Scheme scheme) : m_State(std::make_unique<State>()) {
    ++started;
    // Clients that heed this variable then reach the server directly, even where a proxy is
    // configured.
    setenv("no_proxy", "127.0.0.1", true);
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_State.get());
    m_State->secure = scheme == Scheme::HttpsSelfSigned;
    m_State->server = m_State->secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *m_State->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    m_State->port = server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, as the destructor that joins it does not run for a
    // half-made object.
    if (m_State->port < 0) throw std::runtime_error("No local port is free");
    m_State->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, or a stalled answer could test the flag, miss the notification and
        // wait forever.
        const std::scoped_lock lock(m_State->mutex);
        m_State->ending = true;
    }
    m_State->ended.notify_all();
    // Stalled answers are woken first, because the join below waits for the listening thread to
    // finish. State is freed after that, so the raw pointer bound into the handlers stays valid.
    m_State->server->stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_State->secure ? "https" : "http", m_State->port, path);
}

void LoopbackServer::On(const std::string& path, Answer answer) {
    OnRequest(path, [answer](const Request&) { return answer; });
}

void LoopbackServer::OnRequest(const std::string& path, std::function<Answer(const Request&)> handler) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_State->mutex);
    return m_State->requests;
}

int LoopbackServer::Count(std::string_view path) const {
    return static_cast<int>(std::ranges::count(Requests(), path, &Request::path));
}
