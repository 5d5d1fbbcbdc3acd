/*
 * Carries out the level storage's operations as routines, so that callers do not wait for the
 * network. Each public method starts its _Async_ routine on the persistent AsyncRunner; the
 * routine fills a request and awaits Perform, which sends it and logs any failure. Results come
 * back through Subscribers once the storage has confirmed, except that Add reports failure alone,
 * through its callback.
 */
#include "editor/storage/REDataStore.h"

#include "editor/storage/DWPHPRequest.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"

using Durnwick::Network::DWPHPRequest;

namespace {

constexpr std::string_view kServerSetting = "editor.storage.server";
constexpr std::string_view kTokenSetting = "editor.storage.token";

/// Undoes something when its routine ends, however that comes about.
class AtExit {
public:
    explicit AtExit(std::function<void()> undo) : m_Undo(std::move(undo)) {}
    // Being a destructor, it also runs on an early co_return and when a suspended routine is
    // destroyed.
    ~AtExit() { m_Undo(); }
    // A copy would undo twice, taking RequestsInProgress below its true count, for one.
    AtExit(const AtExit&) = delete;

private:
    std::function<void()> m_Undo;
};

std::string_view KindName(bool isTile) {
    return isTile ? "tile" : "segment";
}

std::string KindField(bool isTile) {
    return isTile ? "1" : "0";
}

bool Succeeded(const DWPHPRequest& request) {
    // ResponseType starts as BadParse, so a request that was not sent or got no answer counts as
    // failed too.
    return request.ResponseType == DWPHPRequest::PHPResponseType::success;
}

/// In case a server repeats what it was sent.
std::string WithoutToken(std::string_view text) {
    const std::string token = Settings::Text(kTokenSetting);
    return token.empty() ? std::string(text) : Strings::Replace(text, token, "(token)");
}

/// `purpose` completes "Could not ...".
Routine Perform(DWPHPRequest& request, std::string purpose) {
    // Checked before the request is counted or sent. The caller's request is left untouched, which
    // Succeeded then reads as a failure.
    if (REDataStore::APIURL().empty()) {
        Log::Warning("Could not {}: no level storage is set up (the setting \"{}\")", purpose, kServerSetting);
        co_return;
    }
    ++REDataStore::RequestsInProgress;
    // Declared right after the increment, so that every way out from here on takes the count down
    // again.
    const AtExit counted([] { --REDataStore::RequestsInProgress; });
    co_await request.PerformRequest(REDataStore::UsingPOST);
    if (request.DidErrorOccur()) {
        Log::Warning("Could not {}: the level storage did not answer", purpose);
    } else if (!Succeeded(request)) {
        Log::Warning("Could not {}: the level storage answered \"{}\"", purpose, EnumName(request.ResponseType));
    }
}

}  // namespace

REDataStore::AsyncRunner& REDataStore::AsyncRunner::GetRunner() {
    // The reference is empty before the first use and once the component is gone; a new runner is
    // made then.
    if (Runner) return *Runner;
    Log::Info("MAKE RUNNER");
    SceneObject& object = Scene::Create("AsyncRunner");
    Runner = &object.Add<AsyncRunner>();
    // Without this a scene load would take the runner away, and the requests under way with it.
    Scene::MakePersistent(object);
    Log::Info("RUNNER MADE");
    return *Runner;
}

REDataStore& REDataStore::Instance() {
    static REDataStore store;
    return store;
}

std::string REDataStore::APIURL() {
    // The token is escaped because it stands in a query, where a character such as '&' would cut
    // it short. Further fields of a GET request are joined on after it.
    return Settings::Address(kServerSetting, "/zubbo/api?token=" + Url::EscapeComponent(Settings::Text(kTokenSetting)));
}

void REDataStore::Add(std::string name, std::string data, bool isTile, std::function<void()> onFailure) {
    Log::Info("{} {} {}", name, data, Strings::FromBool(isTile));
    AsyncRunner::GetRunner().StartRoutine(_Async_Add(std::move(name), std::move(data), isTile, std::move(onFailure)));
}

void REDataStore::Rename(std::string src, std::string dest, bool isTile) {
    AsyncRunner::GetRunner().StartRoutine(_Async_Rename(std::move(src), std::move(dest), isTile));
}

void REDataStore::Delete(std::string name, bool isTile) {
    AsyncRunner::GetRunner().StartRoutine(_Async_Delete(std::move(name), isTile));
}

void REDataStore::Load() {
    Log::Info("Load");
    AsyncRunner::GetRunner().StartRoutine(_Async_Load());
}

// This and the other routines take their strings by value: the public method returns while the
// routine is still waiting, and references to its arguments would dangle.
Routine REDataStore::_Async_Add(std::string name, std::string data, bool isTile, std::function<void()> onFailure) {
    Log::Info("ADD TIME");
    DWPHPRequest request(APIURL(), "level/add");
    request.AddKeyValue("n", name);
    request.AddKeyValue("d", data);
    request.AddKeyValue("t", KindField(isTile));
    co_await Perform(request, fmt::format("upload the {} '{}'", KindName(isTile), name));
    Log::Info("DATA THINGY {}", request.JSONData.IsNull() ? "" : WithoutToken(request.JSONData.ToString()));
    // `onFailure` also runs when no server is set. It must hold a function, as calling an empty
    // std::function throws.
    Succeeded(request) ? Log::Info("Successfully updated {}: {}", KindName(isTile), name) : onFailure();
}

Routine REDataStore::_Async_Rename(std::string src, std::string dest, bool isTile) {
    DWPHPRequest request(APIURL(), "level/rename");
    request.AddKeyValue("o", src);
    request.AddKeyValue("n", dest);
    request.AddKeyValue("t", KindField(isTile));
    co_await Perform(request, fmt::format("rename the {} '{}'", KindName(isTile), src));
    // Listeners hear of the new name only after the storage has taken it, so a refused rename
    // changes nothing on their side.
    if (Succeeded(request)) Subscribers.Raise(&REDataStoreListener::OnRenameSuccess, src, dest, isTile);
}

Routine REDataStore::_Async_Delete(std::string name, bool isTile) {
    DWPHPRequest request(APIURL(), "level/delete");
    request.AddKeyValue("n", name);
    request.AddKeyValue("t", KindField(isTile));
    co_await Perform(request, fmt::format("delete the {} '{}'", KindName(isTile), name));
    if (Succeeded(request)) Subscribers.Raise(&REDataStoreListener::OnDeleteResponse, name, isTile);
}

Routine REDataStore::_Async_Load() {
    Log::Info("_Async_Load");
    IsDownloadingNewData = true;
    // Clears the flag on the early return below as well. It is still set while the listeners
    // receive the items.
    const AtExit downloading([] { IsDownloadingNewData = false; });
    DWPHPRequest request(APIURL(), "level/loadAll");
    co_await Perform(request, "download the levels");
    if (!Succeeded(request)) co_return;
    // The key is the item's name and the value its record: a "t" of {"Bend": "abc"} raises
    // OnTileLoad("Bend", "abc").
    for (const JsonNode& tile : request.JSONData["fR"]["t"]) {
        Subscribers.Raise(&REDataStoreListener::OnTileLoad, tile.Key(), tile.AsText());
    }
    for (const JsonNode& segment : request.JSONData["fR"]["s"]) {
        Subscribers.Raise(&REDataStoreListener::OnSegmentLoad, segment.Key(), segment.AsText());
    }
}
