/*
 * Plays the part of an advertising network inside the game. The game owns a handle, the handle
 * owns a `Unit`, and the network keeps only weak references, so destroying a handle silences its
 * events. `Load`, `Show` and `Close` queue their outcomes in `m_Pending`, and `Poll` delivers them
 * in a later call. A full-screen advert moves from loaded to `m_Showing`, where `Poll` advances
 * its time until it closes. A `LocalAdverts` must exist before `Provider` is used.
 */
#include "platform/adverts/LocalAdverts.h"

#include <algorithm>
#include <cassert>

#include "platform/config/Settings.h"
#include "platform/net/Network.h"
#include "platform/shell/Screen.h"

namespace {

constexpr std::size_t kRequestsRemembered = 200;
constexpr float kSkipAfterSeconds = 0.5f;
// The close event takes one poll, so a late reward arrives four polls after it.
constexpr int kLateRewardPolls = 5;

LocalAdverts* current = nullptr;

/// The handler is a copy, because it may destroy the advert that holds it.
template <class Handler, class... Arguments>
void Raise(Handler handler, const Arguments&... arguments) {
    // Calling an empty `std::function` throws, so this test is what makes each handler optional.
    if (handler) handler(arguments...);
}

}  // namespace

/// The provider's side of one advert. It lives as long as the game's handle does.
struct LocalAdverts::Unit {
    AdvertKind kind;
    std::string unitId;
    // Refers to the handle's own handlers, so those assigned after creation are seen. A handler
    // may destroy the handle while the unit is still locked, so do not read this after raising an
    // event.
    const AdvertEvents& events;
    bool loaded = false;
    bool hidden = false;
    AdvertPosition position = AdvertPosition::Bottom;
};

// The game's side of an advert: it forwards each call to the current network, together with its
// unit.
template <class Base>
class LocalAdverts::Handle : public Base {
public:
    Handle(AdvertKind kind, const std::string& unitId) : unit(std::make_shared<Unit>(kind, unitId, this->events)) {}

    void Load(const AdvertRequest& request) override { Current().Load(unit, request); }
    bool IsLoaded() const override { return Current().IsLoaded(*unit); }
    void Show() override { Current().Show(unit); }

    // The only lasting strong reference; when the handle goes, the network's weak ones expire.
    const std::shared_ptr<Unit> unit;
};

class LocalAdverts::Banner final : public Handle<BannerAdvert> {
public:
    using Handle::Handle;

    // Only flips visibility. The network's `Show` would use up the load and open a full-screen
    // poster.
    void Show() override { unit->hidden = false; }
    void Hide() override { unit->hidden = true; }
    void SetPosition(AdvertPosition position) override { unit->position = position; }
    float Width() const override { return Screen::Size().x; }
    float Height() const override { return PosterScreen::BannerHeight(); }
};

Adverts& Adverts::Provider() {
    return LocalAdverts::Current();
}

LocalAdverts::LocalAdverts() {
    current = this;
}

LocalAdverts::~LocalAdverts() {
    current = nullptr;
}

LocalAdverts& LocalAdverts::Current() {
    assert(current && "adverts need a DeviceServices");
    return *current;
}

void LocalAdverts::Initialize(std::function<void()> completed) {
    // Queued directly rather than through `Later`, as it belongs to no advert.
    m_Pending.push_back({1, std::move(completed)});
}

std::unique_ptr<BannerAdvert> LocalAdverts::CreateBanner(const std::string& unitId, AdvertPosition position) {
    auto banner = std::make_unique<Banner>(AdvertKind::Banner, unitId);
    banner->SetPosition(position);
    // Only the banner created last is tracked and drawn.
    m_Banner = banner->unit;
    return banner;
}

std::unique_ptr<Advert> LocalAdverts::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<Handle<Advert>>(AdvertKind::Interstitial, unitId);
}

std::unique_ptr<Advert> LocalAdverts::CreateRewarded(const std::string& unitId) {
    return std::make_unique<Handle<Advert>>(AdvertKind::Rewarded, unitId);
}

// Events are delivered before the time advances, so whatever `Close` queues below waits for the
// next poll.
void LocalAdverts::Poll(float realSeconds) {
    m_ClosedInThisFrame = false;
    DeliverDueEvents();
    if (!m_Showing) return;

    m_Showing->elapsed += realSeconds;
    const bool skips = m_Showing->behaviour == Behaviour::Skip;
    // The time is tested before the close button, so an advert that runs out in the frame of the
    // press counts as watched.
    if (m_Showing->elapsed >= (skips ? kSkipAfterSeconds : m_Showing->seconds)) {
        Close(!skips);
    } else if (m_Screen.AsksToClose()) {
        Close(false);
    }
}

void LocalAdverts::Draw() {
    if (m_Showing) {
        m_Screen.DrawPoster(m_Showing->elapsed / m_Showing->seconds, m_Showing->kind == AdvertKind::Rewarded);
    } else if (const auto position = VisibleBanner(); position && !Screen::IsWide()) {
        m_Screen.DrawBanner(*position);
    }
}

std::optional<AdvertKind> LocalAdverts::Showing() const {
    return m_Showing ? std::optional(m_Showing->kind) : std::nullopt;
}

std::optional<AdvertPosition> LocalAdverts::VisibleBanner() const {
    const std::shared_ptr<Unit> banner = m_Banner.lock();
    return banner && IsLoaded(*banner) && !banner->hidden ? std::optional(banner->position) : std::nullopt;
}

bool LocalAdverts::IsLoaded(const Unit& unit) const {
    // The behaviour is read at each query, so switching to `NoFill` also hides adverts that have
    // already loaded.
    return unit.loaded && BehaviourOf(unit.kind) != Behaviour::NoFill;
}

void LocalAdverts::Load(const std::shared_ptr<Unit>& unit, const AdvertRequest& request) {
    if (m_Requests.size() == kRequestsRemembered) m_Requests.pop_front();
    m_Requests.push_back({unit->kind, unit->unitId, request, m_Configuration, m_PartnerConsent});

    // The outcome is decided at delivery, from the behaviour and network state of that moment,
    // while the record above keeps those of the request.
    Later(unit, [this](Unit& asked) {
        const Behaviour behaviour = BehaviourOf(asked.kind);
        const bool refused =
            behaviour == Behaviour::NoFill || (behaviour == Behaviour::Fail && asked.kind == AdvertKind::Banner);
        asked.loaded = Network::Reachable() && !refused;
        if (asked.loaded) return Raise(asked.events.loaded);
        Raise(asked.events.failedToLoad, refused ? "No fill" : "The network is not reachable");
    });
}

void LocalAdverts::Show(const std::shared_ptr<Unit>& unit) {
    const Behaviour behaviour = BehaviourOf(unit->kind);
    const bool opens = IsLoaded(*unit) && !m_Showing && behaviour != Behaviour::Fail;
    // Cleared after `opens` has read it, and even when the showing fails, so another load is
    // needed either way.
    unit->loaded = false;
    if (!opens) return Later(unit, [](Unit& asked) { Raise(asked.events.failedToShow, "The advert cannot be shown"); });

    const bool rewarded = unit->kind == AdvertKind::Rewarded;
    const float seconds = Settings::Float(rewarded ? "adverts.rewardedSeconds" : "adverts.interstitialSeconds");
    // The minimum of half a second keeps `Draw` from dividing by zero when the setting is 0. The
    // behaviour is copied, so changing it does not affect an advert already up.
    m_Showing = FullScreen{unit, unit->kind, behaviour, std::max(seconds, kSkipAfterSeconds)};
    m_Screen.NextPoster();
    Later(unit, [](Unit& shown) { Raise(shown.events.opened); });
}

// The reward is queued before the close. With equal delays they are delivered in that order, so
// the game learns of the reward first.
void LocalAdverts::Close(bool watched) {
    if (watched && m_Showing->kind == AdvertKind::Rewarded) {
        const int polls = m_Showing->behaviour == Behaviour::LateReward ? kLateRewardPolls : 1;
        const auto reward = [](Unit& shown) { Raise(shown.events.rewardEarned, "Reward", 1); };
        Later(m_Showing->unit, reward, polls);
    }
    Later(m_Showing->unit, [](Unit& shown) { Raise(shown.events.closed); });
    m_Showing.reset();
    m_ClosedInThisFrame = true;
}

void LocalAdverts::Later(std::weak_ptr<Unit> unit, std::function<void(Unit&)> event, int polls) {
    auto deliver = [unit = std::move(unit), event = std::move(event)] {
        if (const std::shared_ptr<Unit> alive = unit.lock()) event(*alive);
    };
    m_Pending.push_back({polls, std::move(deliver)});
}

void LocalAdverts::DeliverDueEvents() {
    // Counted down once, before any handler runs, so an event queued by a handler keeps its full
    // delay.
    for (Pending& pending : m_Pending) --pending.polls;
    // One at a time, because a handler may queue more, or throw.
    while (true) {
        // Searches afresh each time, since a handler's additions may invalidate iterators. Events
        // left behind by a throw go below zero and are still found in the next poll.
        const auto due = std::ranges::find_if(m_Pending, [](const Pending& pending) { return pending.polls <= 0; });
        if (due == m_Pending.end()) return;
        // Taken out before it runs, so a handler that throws is not called again.
        const std::function<void()> deliver = std::move(due->deliver);
        m_Pending.erase(due);
        Raise(deliver);
    }
}
