#pragma once

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The state of the device's connection. A desktop counts as being on a local network.
class Network {
public:
    static NetworkReachability Reachability() { return reachability_; }
    static bool Reachable() { return reachability_ != NetworkReachability::NotReachable; }
    /// While not reachable, every request fails and no advert loads.
    static void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

private:
    static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};
