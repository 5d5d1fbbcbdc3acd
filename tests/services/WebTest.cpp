/*
 * Runs the web helpers against a server on the same machine and checks what it received, what the
 * callbacks were told and what was logged. Requests made through WebRequest wait in a queue, so a
 * test adds them, calls Drain to run frames until the queue is idle, and only then looks at the
 * results. Form posts run as a routine of their own through Post. Each expected error has to be
 * taken, or the fixture's base fails the test.
 */
#include <gmock/gmock.h>

#include "platform/config/Settings.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "services/library/web/InternetConnectionHandler.h"
#include "services/library/web/WebRequest.h"
#include "services/web/MVNetwork.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using DWUtils::WebRequest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class WebHelpers : public EngineTest {
protected:
    // The callback holds a pointer to the fixture, so the queue must be drained before the test
    // ends. A failure without text is noted as plain "failed".
    WebRequest::TextCallback Note() {
        return [this](const std::string&, const std::string& text, bool failed) {
            answers.push_back(failed ? "failed" + text : text);
        };
    }

    void Drain() {
        ASSERT_TRUE(StepUntil([] { return WebRequest::Instance()->IsIdle(); }));
    }

    // The routine works on the caller's form, which is passed by reference; running frames until
    // it has ended keeps the form alive for as long as it is needed.
    void Post(Morvanix::MVNetwork& form) {
        const RoutineHandle posting = Scene::Create().Add<Component>().StartRoutine(form.PostRequest());
        ASSERT_TRUE(StepUntil([&] { return !posting.IsRunning(); }));
    }

    // Starting a server here, after the base has noted how many were started, is what lifts its
    // ban on connections for these tests.
    LoopbackServer server;
    std::vector<std::string> answers;
};

TEST_F(WebHelpers, TheQueueProbesAndSendsOneRequestAtATimeWhateverFails) {
    server.On("/a", {.body = "A"});
    server.On("/b", {.status = 500, .body = "trace"});
    server.On("/c", {.body = "C"});
    // The first callback queues another request and then throws. The new request must go to the
    // end of the queue, and the exception must not stop the ones behind it.
    WebRequest::DownloadData(server.Url("/a"), [&](const std::string&, const std::string&, bool) {
        WebRequest::UploadData(server.Url("/a"), WebRequest::Bytes{1}, Note());
        throw std::runtime_error("a faulty callback");
    });
    WebRequest::DownloadData(server.Url("/b"), Note());
    // The returned request can be read before it is sent. Form fields go out as a POST, raw bytes
    // as a PUT.
    EXPECT_EQ(WebRequest::UploadData(server.Url("/c"), FormFields{{"k", "v"}}, Note()).body, "k=v");
    Drain();

    std::vector<std::string> seen;
    for (const auto& request : server.Requests()) seen.push_back(request.method + request.path);
    // A HEAD goes ahead of each request to ask for the size. The one for /b fails with status 500,
    // yet its GET is still sent.
    EXPECT_THAT(seen, ElementsAre("HEAD/a", "GET/a", "HEAD/b", "GET/b", "HEAD/c", "POST/c", "HEAD/a", "PUT/a"));
    // The first download adds nothing, as its callback only throws. "trace" is not passed on with
    // the failure, and the final "A" answers the PUT.
    EXPECT_THAT(answers, ElementsAre("failed", "C", "A"));
    EXPECT_TRUE(TookError("a faulty callback"));
    EXPECT_TRUE(TookError("Error retrieving size of data @\"" + server.Url("/b")));
    EXPECT_TRUE(TookError("Web request failed @\"" + server.Url("/b")));
}

TEST_F(WebHelpers, ADownloadReplacesAFileOnlyWithSomethingUsable) {
    server.On("/empty", {});
    server.On("/text", {.body = "text"});
    server.On("/picture", {.body = Bitmap(3, 2).EncodePng()});
    Files::Write("kept", "old");
    // Three bad replacements for the same file: an empty answer, an address that is not a web
    // address, and text where a picture is expected.
    WebRequest::DownloadDataAndSaveToLocation(server.Url("/empty"), "kept");
    WebRequest::DownloadDataAndSaveToLocation("ftp://host/file", "kept");
    WebRequest::DownloadImageAndSaveToLocation(server.Url("/text"), "kept");
    WebRequest::DownloadDataAndSaveToLocation(server.Url("/text"), "new/text");
    WebRequest::DownloadImageAndSaveToLocation(server.Url("/picture"), "new/picture.png");
    EXPECT_FALSE(WebRequest::DownloadImage("relative/path.png", {}));
    // Taken before Drain: an address is refused at the call, not when its turn comes.
    EXPECT_TRUE(TookError("Url not valid!"));
    Drain();

    EXPECT_EQ(Files::Read("kept"), "old");
    EXPECT_EQ(Files::Read("new/text"), "text");
    EXPECT_EQ(Bitmap::Decode(Files::Read("new/picture.png").value()).value().width, 3);
}

TEST_F(WebHelpers, TheGeoKeyReachesTheServerAndNeverTheLog) {
    Settings::Override("geoIp.server", server.Url());
    Settings::Override("geoIp.key", "hush");
    const HttpRequest queued = WebRequest::GetGeoData(Note());
    EXPECT_THAT(queued.headers, Contains(std::pair<std::string, std::string>("Cookie", "")));
    Drain();
    EXPECT_EQ(server.Requests().back().parameters.at("api-key"), "hush");
    // The server has no answer set for this path, so the request fails. That makes the next check
    // stronger, since the key must be absent from the error's line as well.
    EXPECT_TRUE(TookError("HTTP status 404"));
    EXPECT_FALSE(Logged("hush"));
}

TEST(WebSizes, StepUpOnlyAboveAWholeUnit) {
    // 1024 is not above 1024 and stays in bytes, while 1536 / 1024 gives 1.50KB. The largest
    // 64-bit value, just under 2^63, divided by 2^60 rounds to 8.00EB.
    EXPECT_EQ(WebRequest::SizeText(1024), "1,024.00B");
    EXPECT_EQ(WebRequest::SizeText(1536), "1.50KB");
    EXPECT_EQ(WebRequest::SizeText(INT64_MAX), "8.00EB");
}

TEST_F(WebHelpers, AFormPostKeepsItsOrderAndTellsAnEmptyAnswerFromNone) {
    server.On("/add", {});
    Morvanix::MVNetwork form(server.Url(), "/add");
    form.AddKeyValue("score", "12");
    form.AddKeyValue("name", "A&B");
    // A repeated key throws and leaves the first value, so the body below still has score=12. The
    // fields keep the order in which they were added, and the & inside a value becomes %26 so that
    // it does not split the field.
    EXPECT_THROW(form.AddKeyValue("score", "99"), std::invalid_argument);
    Post(form);
    EXPECT_EQ(server.Requests().back().body, "score=12&name=A%26B");
    EXPECT_EQ(form.GetResponse(), "");
    EXPECT_FALSE(form.HasError());

    Morvanix::MVNetwork lost(server.Url(), "/missing");
    Post(lost);
    // No value means that no usable answer came, unlike the empty string above, which is a
    // successful answer without a body.
    EXPECT_EQ(lost.GetResponse(), std::nullopt);
    EXPECT_TRUE(lost.HasError());
}

TEST_F(WebHelpers, OnlyAChangeOfNetworkThatLastsUntilTheNextLookIsReported) {
    using enum NetworkReachability;
    std::vector<NetworkReachability> changes;
    // Set before listening, so this is the state that later ones are compared with. Two seconds of
    // local network that end in the same state again must go unreported.
    Network::SetReachability(NotReachable);
    const auto listener = InternetConnectionHandler::AddListener([&](auto state) { changes.push_back(state); });
    const auto hold = [&](NetworkReachability state, float seconds) {
        Network::SetReachability(state);
        Wait(seconds);
    };
    hold(ReachableViaLocalAreaNetwork, 2);
    hold(NotReachable, 3);
    EXPECT_THAT(changes, IsEmpty());
    hold(ReachableViaCarrierDataNetwork, 10);
    // Removed before the last change, which must then add nothing. The listener also refers to the
    // local list and must not outlive it.
    InternetConnectionHandler::RemoveListener(listener);
    hold(NotReachable, 5);
    EXPECT_THAT(changes, ElementsAre(ReachableViaCarrierDataNetwork));
}

}  // namespace
