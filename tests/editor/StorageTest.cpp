/*
 * Runs the level storage against a web server on the loopback address and checks what is sent,
 * what is raised to listeners and what the editor makes of it. A test sets the server's answer,
 * calls the store or enters the editor, and steps the engine until no request is left. Only then
 * does it look at the requests, the noted events and the log. The last two tests put the editor
 * itself on top of the store.
 */
#include <gmock/gmock.h>

#include "editor/REMain.h"
#include "editor/model/RETileData.h"
#include "editor/scene/RESegmentInstance.h"
#include "editor/scene/RETileInstance.h"
#include "editor/storage/REDataStore.h"
#include "editor/storage/RELevelFiles.h"
#include "platform/config/Settings.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kToken = "Abc-123_defGHIjkl456mnoPQR789stu";
constexpr std::string_view kPath = "/zubbo/api";

// Builds an answer with its result code; Answer("failed") gives {"fR":{"m":"failed"}}. The second
// argument is pasted in after the code, within the inner object, so it has to begin with a comma.
std::string Answer(std::string_view result, std::string_view more = {}) {
    return fmt::format(R"({{"fR":{{"m":"{}"{}}}}})", result, more);
}

/// Notes every event of the storage, as one line each.
class Listener : public REDataStoreListener {
public:
    Listener() : m_Subscription(REDataStore::Instance().Subscribers.Add(*this)) {}

    void OnTileLoad(const std::string& name, const std::string& record) override { Note("tile", name, record); }
    void OnSegmentLoad(const std::string& name, const std::string& record) override { Note("segment", name, record); }
    void OnDeleteResponse(const std::string& name, bool isTile) override { Note("deleted", name, isTile); }
    void OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) override {
        Note("renamed", src + " to " + dest, isTile);
    }

    std::vector<std::string> events;

private:
    // The detail is a record's text or the flag for a tile, which prints as true or false: a
    // confirmed tile rename reads "renamed Old to New true".
    template <class Detail>
    void Note(std::string_view what, const std::string& name, const Detail& detail) {
        events.push_back(fmt::format("{} {} {}", what, name, detail));
    }

    // Declared after the events, so the list exists before the subscription is made and outlives
    // it.
    RESubscription m_Subscription;
};

class StorageTest : public EngineTest {
protected:
    // The members are built before this body runs, so the server can already give its address.
    // Tests change the server setting again later, while the store stays the same object.
    StorageTest() {
        Settings::Override("editor.storage.server", server.Url());
        Settings::Override("editor.storage.token", kToken);
    }

    [[nodiscard]] bool Settle() {
        return StepUntil([] { return REDataStore::RequestsInProgress == 0 && !REDataStore::IsDownloadingNewData; });
    }

    LoopbackServer server;
    Listener listener;
    REDataStore& store = REDataStore::Instance();
};

TEST_F(StorageTest, AnUploadPostsItsFieldsEncodedAndNeverLogsTheToken) {
    server.On(std::string(kPath), {.body = Answer("success")});
    // The name holds a space, an ampersand, an equals sign and a percent sign, which would split
    // or garble a form body if they were sent as they are.
    const std::string record = R"({"Name":"Fish & Chips = 100%","Type":"RunA"})";
    bool failed = false;
    store.Add("Fish & Chips = 100%", record, true, [&] { failed = true; });
    store.Add("Corner", "{}", false, [&] { failed = true; });
    // Both uploads count as in progress at once, before the engine takes a step.
    EXPECT_EQ(REDataStore::RequestsInProgress, 2);
    ASSERT_TRUE(Settle());

    EXPECT_FALSE(failed);
    const std::vector<LoopbackServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2);
    // The two uploads may arrive in either order, so the tile's is picked by its t field.
    const LoopbackServer::Request& tile = requests[0].parameters.at("t") == "1" ? requests[0] : requests[1];
    EXPECT_EQ(tile.method, "POST");
    EXPECT_EQ(tile.path, kPath);
    // The parsed fields are compared in the order of their keys, with the underscore before the
    // letters. The order in which they were sent shows in the raw body below, where n follows _f.
    EXPECT_THAT(tile.parameters,
                ElementsAre(Pair("_f", "level/add"), Pair("d", record), Pair("n", "Fish & Chips = 100%"),
                            Pair("t", "1"), Pair("token", std::string(kToken))));
    EXPECT_TRUE(tile.body.starts_with("_f=level%2Fadd&n=Fish")) << tile.body;
    EXPECT_FALSE(Logged(kToken));
    EXPECT_TRUE(Logged("Successfully updated tile: Fish & Chips = 100%"));
}

TEST_F(StorageTest, ConfirmedRenamesAndDeletionsAreRaisedAndRefusalsAreNot) {
    server.OnRequest(std::string(kPath), [](const LoopbackServer::Request& request) {
        // For a rename, n carries the new name and o the old one, so the rename to Taken is the
        // one refused.
        const bool refused = request.parameters.at("n") == "Taken";
        return LoopbackServer::Answer{.body = Answer(refused ? "name_in_use" : "success")};
    });
    store.Rename("Old", "New", true);
    // Settling after every call fixes the order of the requests, which the indexes 1 and 2 below
    // count on.
    ASSERT_TRUE(Settle());
    store.Rename("Old", "Taken", false);
    ASSERT_TRUE(Settle());
    store.Delete("Gone", false);
    ASSERT_TRUE(Settle());

    EXPECT_THAT(listener.events, ElementsAre("renamed Old to New true", "deleted Gone false"));
    EXPECT_EQ(server.Requests().at(1).parameters.at("o"), "Old");
    EXPECT_EQ(server.Requests().at(2).parameters.at("_f"), "level/delete");
    EXPECT_TRUE(Logged("level storage answered \"name_in_use\""));
}

TEST_F(StorageTest, ADownloadRaisesEveryTileAndThenEverySegmentInTheAnswersOrder) {
    server.On(std::string(kPath),
              {.body = Answer("success", R"(,"t":{"B":"{\"Name\":\"B\"}","A":"{}"},"s":{"Street":"{\"Tiles\":[]}"})")});
    store.Load();
    EXPECT_TRUE(REDataStore::IsDownloadingNewData);
    ASSERT_TRUE(Settle());

    EXPECT_THAT(listener.events, ElementsAre(R"(tile B {"Name":"B"})", "tile A {}", R"(segment Street {"Tiles":[]})"));
    EXPECT_EQ(server.Requests().at(0).parameters.at("_f"), "level/loadAll");
}

TEST_F(StorageTest, FailuresRaiseNothingAndLeaveTheCountersAsTheyWere) {
    // Each round replaces the server's answer and downloads again. A true result means that the
    // counter and the download flag have both gone back after the failure.
    const auto download = [&](LoopbackServer::Answer answer) {
        server.On(std::string(kPath), std::move(answer));
        store.Load();
        return Settle();
    };
    ASSERT_TRUE(download({.body = "<html>Oops</html>"}));
    EXPECT_TRUE(TookError("DWPHPRequest: the answer is not JSON"));
    // The body is a good one here, so the status alone makes this a failure.
    ASSERT_TRUE(download({.status = 500, .body = Answer("success")}));
    ASSERT_TRUE(download({.body = Answer("who knows")}));
    EXPECT_TRUE(TookError("has no known result code"));
    // The connection itself is meant to fail this time, so there is no answer to read at all.
    Settings::Override("editor.storage.server", "http://127.0.0.1:1");
    store.Load();
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(Logged("[Network]"));
    EXPECT_FALSE(Logged(kToken));
}

TEST_F(StorageTest, ALevelFileOrAnswerTakesTwelveMegabytesAndNotAByteMore) {
    using RELevelFiles::kFileLimit;
    // The size that fits comes first, while no download has yet logged that it was too large.
    for (const std::size_t size : {kFileLimit, kFileLimit + 1}) {
        const bool fits = size == kFileLimit;
        std::string answer = Answer("success");
        // Spaces after the closing brace are still valid JSON, so the two answers differ in
        // nothing but their size.
        answer.resize(size, ' ');
        server.On(std::string(kPath), {.body = answer});
        store.Load();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Logged("too large"), !fits) << size;

        Files::Write(RELevelFiles::Folder() / "ServerData_Tiles.json", std::string(size, ' '));
        // A file one byte over the limit reads as an empty text, while one at the limit comes back
        // whole.
        EXPECT_EQ(RELevelFiles::Read(RELevelFiles::kLevelBase, RELevelFiles::File::Tiles)->size(), fits ? size : 0);
    }
    EXPECT_TRUE(TookError("larger than 12582912 bytes"));
}

TEST_F(StorageTest, WithoutAServerNothingIsSentAndTheEditorIsToldWhy) {
    Settings::Override("editor.storage.server", "");
    bool failed = false;
    store.Add("A", "{}", true, [&] { failed = true; });
    store.Rename("A", "B", true);
    // The callback is looked at only after settling, so it may come during the call or at a later
    // step.
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(failed);
    // The loopback server is still running, so a request sent to it in spite of the setting would
    // be counted.
    EXPECT_EQ(server.Requests().size(), 0);
    EXPECT_TRUE(Logged("Could not rename the tile 'A': no level storage is set up"));
}

// The editor takes in what it downloads, under the names that the storage keeps them by, and follows the renames and
// deletions that the storage confirms.
TEST_F(StorageTest, TheEditorFollowsTheStorage) {
    server.OnRequest(std::string(kPath), [](const LoopbackServer::Request& request) {
        if (request.parameters.at("_f") != "level/loadAll") return LoopbackServer::Answer{.body = Answer("success")};
        // The tile's key is Quay but its record says Old. The editor has to go by the key, which
        // is also the name that the segment lists.
        return LoopbackServer::Answer{
            .body = Answer("success", R"(,"t":{"Quay":"{\"Name\":\"Old\",\"Type\":\"RunB\"}"},)"
                                      R"("s":{"Harbour":"{\"Tiles\":[\"Quay\"],\"theme\":\"Islands\"}"})")};
    });
    // Entering the editor starts the download by itself, so the answer has to be set before this.
    Enter("editor");
    ASSERT_TRUE(Settle());
    REMain& editor = *REMain::Instance;
    ASSERT_TRUE(editor.GetTileByName("Quay"));
    EXPECT_EQ(editor.GetTileByName("Quay")->Type(), enCellType::RunB);
    RESegmentInstance* harbour = editor.GetSegmentByName("Harbour");
    ASSERT_TRUE(harbour);
    EXPECT_EQ(harbour->CellTheme(), enCellTheme::Islands);
    ASSERT_EQ(harbour->Tiles().size(), 1);
    // Taking in a download does not count as a change, or the next save would send it all back.
    EXPECT_FALSE(harbour->IsDirty());

    store.Rename("Quay", "Pier", true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(harbour->Tiles()[0]->data->Name, "Pier");
    // The segment refers to its tiles by name, so the rename of a tile changes the segment as
    // well.
    EXPECT_TRUE(harbour->IsDirty());
    store.Delete("Pier", true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(editor.GetTileByName("Pier"), nullptr);
    EXPECT_TRUE(harbour->Tiles().empty());
}

// An upload that the storage refuses leaves the tile to be uploaded at the next save; one that it takes does not.
TEST_F(StorageTest, ARefusedUploadLeavesTheItemChanged) {
    server.OnRequest(std::string(kPath), [](const LoopbackServer::Request& request) {
        // The name is looked up with find because the download on entering the editor passes
        // through here too, and at() would throw for a request without one.
        const auto name = request.parameters.find("n");
        const bool refused = name != request.parameters.end() && name->second == "Refused";
        return LoopbackServer::Answer{.body = Answer(refused ? "failed" : "success")};
    });
    Enter("editor");
    ASSERT_TRUE(Settle());
    REMain& editor = *REMain::Instance;
    editor.CreateNewTile("Refused");
    editor.CreateNewTile("Taken");
    // Sets the mark on the two new tiles and clears it on all others, so that just these two are
    // uploaded.
    for (const auto& tile : editor.GetMasterTileList())
        tile->SetIsDirty(tile->Name == "Refused" || tile->Name == "Taken");
    ASSERT_TRUE(editor.Save(REMain::TempFileName, true));
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(editor.GetTileByName("Refused")->IsDirty());
    EXPECT_FALSE(editor.GetTileByName("Taken")->IsDirty());
    // One download on entering the editor and two uploads.
    EXPECT_EQ(server.Count(kPath), 3);
}

}  // namespace
