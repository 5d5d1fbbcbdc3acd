#pragma once

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The state of the device's connection. A desktop counts as being on a local network.
class Network {
public:
    static NetworkReachability Reachability() { return s_Reachability; }
    static bool Reachable() { return s_Reachability != NetworkReachability::NotReachable; }
    /// While not reachable, every request fails and no advert loads.
    static void SetReachability(NetworkReachability reachability) { s_Reachability = reachability; }

private:
    static inline NetworkReachability s_Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
