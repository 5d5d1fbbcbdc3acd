/*
 * Sends requests to a loopback server, and to addresses that must be refused, and checks answers,
 * errors and what the server received. Http::Send returns at once with a response that is filled
 * in while the engine steps; Exchange steps until it is done and hands back a copy. Tests that
 * need a request still under way call Send themselves.
 */
#include <gmock/gmock.h>

#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::HasSubstr;

class Web : public EngineTest {
protected:
    HttpResponse Exchange(const HttpRequest& request) {
        const auto response = Http::Send(request);
        EXPECT_FALSE(response->done);
        EXPECT_TRUE(StepUntil([&] { return response->done; }));
        return *response;
    }

    LoopbackServer server;
};

TEST_F(Web, EveryMethodCarriesItsBodyAndBringsTheAnswerBack) {
    // The length is given because the text holds a zero byte, at which a plain literal would end;
    // 0xff is no valid UTF-8, so the bytes must pass through unconverted.
    const std::string bytes("a\0\xff", 3);
    server.On("/echo", {.body = bytes, .headers = {{"X-Mark", "7"}}});
    server.On("/moved", {.status = 302, .headers = {{"Location", "/echo"}}});

    const HttpResponse moved = Exchange(HttpRequest::Get(server.Url("/moved")));
    EXPECT_FALSE(moved.Failed());
    EXPECT_EQ(moved.body, bytes);
    // Header names are found whatever their case.
    EXPECT_EQ(moved.Header("x-mark"), "7");
    EXPECT_EQ(Exchange(HttpRequest::Head(server.Url("/echo"))).Header("Content-Length"), "3");

    // Unescaped, the & and = in the value would split it into a second field.
    Exchange(HttpRequest::PostForm(server.Url("/echo"), {{"name", "a&b=é"}}));
    EXPECT_EQ(server.Requests().back().parameters.at("name"), "a&b=é");
    Exchange(HttpRequest::Put(server.Url("/echo"), bytes));
    EXPECT_EQ(server.Requests().back().method, "PUT");
    EXPECT_EQ(server.Requests().back().body, bytes);
}

TEST_F(Web, HostileAnswersAndAddressesFailWithoutABody) {
    ASSERT_TRUE(Files::Write("secret", "secret"));
    const std::string file = "file://" + (DataFolder() / "secret").string();
    server.On("/large", {.body = std::string(100'000, 'x')});
    server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.On("/local", {.status = 302, .headers = {{"Location", file}}});
    server.On("/plain", {.body = "not encrypted"});
    // Replaces the leading "http" by "https", so encryption is attempted with a server that speaks
    // none.
    const std::string falselySecure = "https" + server.Url("/plain").substr(4);

    for (const std::string& url : {server.Url("/large"), server.Url("/loop"), server.Url("/local"),
                                   server.Url("/missing"), falselySecure, file, std::string()}) {
        HttpRequest request = HttpRequest::Get(url);
        // Half of what /large sends, so that answer goes over the limit. A missing page, an
        // endless redirect and a redirect to a local file must equally leave the body empty.
        request.maxAnswerBytes = 50'000;
        const HttpResponse response = Exchange(request);
        EXPECT_TRUE(response.Failed()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Web, AnAnswerTakesAMegabyteByDefaultAndNotAByteMore) {
    constexpr std::size_t kLimit = HttpRequest::kDefaultAnswerLimit;
    EXPECT_EQ(kLimit, 1u << 20);
    server.On("/fits", {.body = std::string(kLimit, 'x')});
    server.On("/over", {.body = std::string(kLimit + 1, 'x')});
    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/fits"))).body.size(), kLimit);
    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/over"))).error, "The answer is too large");
}

TEST_F(Web, OnlyExchangesThatGoOutAreCounted) {
    const int before = Http::ExchangesStarted();
    Exchange(HttpRequest::Get("file:///etc/passwd"));
    Network::SetReachability(NetworkReachability::NotReachable);
    Exchange(HttpRequest::Get(server.Url("/")));
    // The network has to be back before the last exchange, which is the one that counts. No answer
    // was set up for "/", and it counts all the same.
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Http::ExchangesStarted(), before);
    Exchange(HttpRequest::Get(server.Url("/")));
    EXPECT_EQ(Http::ExchangesStarted(), before + 1);
}

TEST_F(Web, NothingIsSentToAServerThatNobodyVouchesFor) {
    LoopbackServer impostor(LoopbackServer::Scheme::HttpsSelfSigned);
    impostor.On("/", {.body = "trust me"});
    // The second way to the impostor starts at a server that answers properly, so the certificate
    // must be checked again after a redirect.
    server.On("/moved", {.status = 302, .headers = {{"Location", impostor.Url("/")}}});

    for (const std::string& url : {impostor.Url("/"), server.Url("/moved")}) {
        EXPECT_THAT(Exchange(HttpRequest::Get(url)).error, HasSubstr("certificate")) << url;
    }
    // The connection fails at the certificate, before any request is sent over it.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Web, AStalledServerHoldsUpNeitherFramesNorOtherRequests) {
    server.On("/stall", {.stalls = true});
    server.On("/quick", {});
    // The stalled request goes first, so the quick one can finish only if requests do not wait for
    // each other.
    const auto stalled = Http::Send(HttpRequest::Get(server.Url("/stall")));
    EXPECT_FALSE(Exchange(HttpRequest::Get(server.Url("/quick"))).Failed());
    EXPECT_FALSE(stalled->done);

    HttpRequest impatient = HttpRequest::Get(server.Url("/stall"));
    // Short enough to run out while the server stalls; the answer must then be an error and not an
    // endless wait.
    impatient.timeoutSeconds = 0.05f;
    EXPECT_THAT(Exchange(impatient).error, HasSubstr("Timeout"));
}

TEST_F(Web, NothingIsSentWhileOffline) {
    Network::SetReachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(Exchange(HttpRequest::Get(server.Url("/"))).Failed());
    // A failure alone could also come from an answer; an empty list shows that the server was not
    // reached.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
