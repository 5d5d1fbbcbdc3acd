#pragma once

#include <functional>
#include <string>

#include "editor/model/RESubscribers.h"
#include "platform/scene/Component.h"

/// What the level storage has confirmed or sent.
class REDataStoreListener {
public:
    virtual void OnTileLoad(const std::string& /*name*/, const std::string& /*record*/) {}
    virtual void OnSegmentLoad(const std::string& /*name*/, const std::string& /*record*/) {}
    virtual void OnDeleteResponse(const std::string& /*name*/, bool /*isTile*/) {}
    virtual void OnRenameSuccess(const std::string& /*src*/, const std::string& /*dest*/, bool /*isTile*/) {}

protected:
    ~REDataStoreListener() = default;
};

/// The client of the level storage, a web service that keeps the record of each tile and segment under its name. Its
/// address is in the settings "editor.storage.server" and "editor.storage.token". An operation that fails, is refused
/// or has no server to go to says so in a warning and raises no event.
class REDataStore {
public:
    /// Carries the requests across scene loads.
    class AsyncRunner : public Component {
    public:
        static AsyncRunner& GetRunner();

    private:
        static inline Ref<AsyncRunner> Runner;
    };

    static constexpr bool UsingPOST = true;

    static REDataStore& Instance();
    /// Empty while no server is set. It holds the access token: never log it.
    static std::string APIURL();

    /// Adds or replaces an item; `onFailure` is called unless the storage confirms that.
    void Add(std::string name, std::string data, bool isTile, std::function<void()> onFailure);
    void Rename(std::string src, std::string dest, bool isTile);
    void Delete(std::string name, bool isTile);
    /// Downloads every item: the tiles, then the segments.
    void Load();

    static inline bool IsDownloadingNewData = false;
    static inline int RequestsInProgress = 0;
    RESubscribers<REDataStoreListener> Subscribers;

private:
    Routine _Async_Add(std::string name, std::string data, bool isTile, std::function<void()> onFailure);
    Routine _Async_Rename(std::string src, std::string dest, bool isTile);
    Routine _Async_Delete(std::string name, bool isTile);
    Routine _Async_Load();
};
