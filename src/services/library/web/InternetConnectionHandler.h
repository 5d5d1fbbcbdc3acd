#pragma once

#include <functional>
#include <map>

#include "core/Singleton.h"
#include "platform/net/Network.h"

/// Looks at the network every four seconds and tells its listeners when it has changed.
/// While the app quits, the listener operations do nothing.
class InternetConnectionHandler : public Singleton<InternetConnectionHandler> {
public:
    using Listener = std::function<void(NetworkReachability)>;
    using ListenerId = int;

    static NetworkReachability internetStatus() { return Network::Reachability(); }
    static bool HasInternet() { return Network::Reachable(); }

    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);
    static void RemoveAllListeners();

private:
    void Constructor() override;
    Routine DetectChangeInInternet();

    std::map<ListenerId, Listener> OnInternetChange;
    ListenerId m_LastId = 0;
};
