/*
 * Owns the life of the device's services and gives them their turn in each frame. The constructor
 * builds the state first, since the data folder has to be there before settings and preferences
 * are read. The destructor's body closes the services, and only then are adverts, sound and folder
 * destroyed.
 */
#include "platform/device/DeviceServices.h"

#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/device/DateTime.h"
#include "platform/device/Device.h"
#include "platform/device/NativeMessages.h"
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/notifications/Notifications.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace {

/// For whatever calls back into the game: a fault there must not end the frame.
template <class Step>
void Guarded(Step step) {
    // Only what derives from std::exception is caught; anything else thrown still leaves Poll.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("A service's callback failed: {}", error.what());
    }
}

}  // namespace

struct DeviceServices::State {
    explicit State(const Options& options) : folder(options.dataFolder), audio(options.sound) {}

    // Members are built in this order and destroyed in reverse, so the folder outlives sound and
    // adverts.
    DataFolder folder;
    AudioDevice audio;
    LocalAdverts adverts;
};

DeviceServices::DeviceServices(const Options& options) : m_State(std::make_unique<State>(options)) {
    Settings::Load();
    Preferences::Open(Files::Resolve("preferences.db"));
    RemoteConfig::Open();
    Notifications::Open();
}

DeviceServices::~DeviceServices() {
    Notifications::Close();
    RemoteConfig::Close();
    Analytics::Close();
    Preferences::Close();
    Http::Close();
    NativeMessages::Reset();
    Device::Reset();
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void DeviceServices::Poll(float realSeconds) {
    // The clock moves first, so whatever is polled below already reads this frame's time.
    DateTime::Advance(TimeSpan::FromSeconds(realSeconds));
    Http::Poll();
    Guarded([&] { m_State->adverts.Poll(realSeconds); });
    Guarded(RemoteConfig::Poll);
    Guarded(Notifications::Poll);
    Guarded(NativeMessages::Deliver);
    Analytics::Poll();
    // Asked after the adverts were polled, so sound learns of an advert that opened or closed in
    // this very frame.
    m_State->audio.Poll(realSeconds, Suspended());
}

bool DeviceServices::Suspended() const {
    return m_State->adverts.CoversScreen();
}

void DeviceServices::Draw() {
    m_State->adverts.Draw();
}
