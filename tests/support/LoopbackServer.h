#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A real web server on a free local port, for as long as it lives. A path that it has not been taught gets a 404.
///
///     LoopbackServer server;
///     server.On("/scores/add", {.body = "{}"});
///     Settings::Override("leaderboards.server", server.Url());
class LoopbackServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Request {
        std::string method;
        std::string path;
        std::string body;
        Fields headers;
        Fields parameters;  ///< Of the query and of a form body, decoded.
    };

    struct Answer {
        int status = 200;
        std::string body{};
        Fields headers{};
        /// Nothing is sent until the server ends.
        bool stalls = false;
    };

    enum class Scheme { Http, HttpsSelfSigned };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string Url(std::string_view path = {}) const;
    /// How many servers this program has started.
    static int Started();

    /// For every method. Replaces what the path answered before.
    void On(const std::string& path, Answer answer);
    /// The handler runs on one of the server's threads.
    void OnRequest(const std::string& path, std::function<Answer(const Request&)> handler);

    /// In order of arrival.
    std::vector<Request> Requests() const;
    int Count(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
