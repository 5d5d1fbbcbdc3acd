// What the device and its services answer, and what the game has asked of them.

#include "Command.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/EnumNames.h"
#include "platform/config/RemoteConfig.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/notifications/Notifications.h"

namespace {

// The order must be that of AdvertKind: the table is indexed by the enumerator when records are
// described, and a position in it is cast back to the enumerator by "advert".
constexpr std::array kAdvertKinds{"banner", "interstitial", "rewarded"};

// The parameters form an object of their own, so one called "name" cannot overwrite the event's
// name.
JsonNode DescribeEvent(const Analytics::Event& event) {
    JsonNode parameters = JsonNode::Object();
    for (const auto& [name, value] : event.parameters) parameters.Set(name, value);
    return JsonNode::Object().Set("name", event.name).Set("parameters", parameters);
}

JsonNode DescribeNotification(const Notification& notification) {
    return JsonNode::Object()
        .Set("id", notification.id)
        .Set("channel", notification.channel)
        .Set("title", notification.title)
        .Set("text", notification.text)
        .Set("time", notification.fireTime.ToString());
}

// The rating, the child flag and the consent are taken from the record kept with the request, not
// from the current settings, so a script can check what each request was made with.
JsonNode DescribeRequest(const LocalAdverts::RequestRecord& record) {
    JsonNode extras = JsonNode::Object();
    for (const auto& [name, value] : record.request.extras) extras.Set(name, value);
    return JsonNode::Object()
        .Set("kind", kAdvertKinds[static_cast<int>(record.kind)])
        .Set("rating", EnumName(record.configuration.maxContentRating))
        .Set("childDirected", record.configuration.childDirected)
        .Set("partnerConsent", record.partnerConsent)
        .Set("extras", extras);
}

const Command kRemote("remote KEY VALUE",
                      [](Player&, const Arguments& args) { RemoteConfig::Override(args.Text(0), args.Text(1)); });

const Command kSetting("setting KEY VALUE",
                       [](Player&, const Arguments& args) { Settings::Override(args.Text(0), args.Text(1)); });

const Command kNetwork("network on|off", [](Player&, const Arguments& args) {
    using enum NetworkReachability;
    // "on" means a local network; a connection through a mobile carrier cannot be chosen here.
    Network::SetReachability(args.Switch(0) ? ReachableViaLocalAreaNetwork : NotReachable);
});

const Command kRegion("region inside|outside", [](Player&, const Arguments& args) {
    // "outside" is listed first so that "inside" is choice 1 and gives "true". The order in the
    // usage text has no bearing on this.
    Settings::Override("consent.insideRegion", args.Choice(0, {"outside", "inside"}) ? "true" : "false");
});

const Command kAdvert("advert banner|interstitial|rewarded fill|nofill|fail|skip|late", [](Player&,
                                                                                           const Arguments& args) {
    const auto kind = static_cast<AdvertKind>(args.Choice(0, {kAdvertKinds[0], kAdvertKinds[1], kAdvertKinds[2]}));
    // These words must stand in the order of LocalAdverts::Behaviour, as the position is cast to
    // it: "skip" becomes the enumerator with the value 3. A new behaviour needs its word at the
    // matching place.
    const int behaviour = args.Choice(1, {"fill", "nofill", "fail", "skip", "late"});
    LocalAdverts::Current().SetBehaviour(kind, static_cast<LocalAdverts::Behaviour>(behaviour));
});

// Gives the names alone, which is enough to test with "has" whether an event was sent; "eventLog"
// adds the parameters.
const DumpMember kEvents("events", [] { return JsonArray(Analytics::History(), &Analytics::Event::name); });
const DumpMember kEventLog("eventLog", [] { return JsonArray(Analytics::History(), DescribeEvent); });
const DumpMember kSounds("sounds", [] { return JsonArray(AudioDevice::Current().StartedClips()); });
const DumpMember kUrls("urls", [] { return JsonArray(Device::OpenedUrls()); });
const DumpMember kSchedule("notifications", [] { return JsonArray(Notifications::Scheduled(), DescribeNotification); });
const DumpMember kAdverts("adverts", [] { return JsonArray(LocalAdverts::Current().Requests(), DescribeRequest); });

const DumpMember kAdvertShowing("advertShowing", [] {
    const std::optional<AdvertKind> kind = LocalAdverts::Current().Showing();
    // With no advert on screen the answer is an empty text, so a script can compare this field in
    // either case.
    return kind ? kAdvertKinds[static_cast<int>(*kind)] : "";
});

}  // namespace
