#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    void Serve(const httplib::Request& in, httplib::Response& out) {
        const Request request{
            in.method, in.path, in.body, {in.headers.begin(), in.headers.end()}, {in.params.begin(), in.params.end()}};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto handler = handlers.find(in.path);
        const Answer answer = handler == handlers.end() ? Answer{.status = 404} : handler->second(request);
        if (answer.stalls) ended.wait(lock, [this] { return ending; });

        out.status = answer.status;
        out.set_content(answer.body, "application/octet-stream");
        for (const auto& [name, value] : answer.headers) out.set_header(name, value);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::map<std::string, std::function<Answer(const Request&)>> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", true);
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_State.get());
    httplib::Server& server = m_State->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    m_State->port = server.bind_to_any_port("127.0.0.1");
    if (m_State->port < 0) throw std::runtime_error("No local port is free");
    m_State->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(m_State->mutex);
        m_State->ending = true;
    }
    m_State->ended.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_State->port, path);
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
