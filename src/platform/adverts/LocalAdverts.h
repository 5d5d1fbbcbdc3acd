#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/adverts/Adverts.h"
#include "platform/adverts/PosterScreen.h"

/// The advertising network of a desktop: posters of the game's own world, from its resources. A full-screen advert
/// closes by itself after the seconds that the settings give; closing a rewarded one sooner forfeits its reward.
class LocalAdverts final : public Adverts {
public:
    /// How it treats one kind of advert, so that tools can try each outcome.
    enum class Behaviour {
        Fill,
        NoFill,      ///< Has none to give.
        Fail,        ///< A banner fails to load; a full-screen advert loads and fails to show.
        Skip,        ///< The player closes it early.
        LateReward,  ///< Reports the reward a few frames after the close, as real networks may.
    };
    struct RequestRecord {
        AdvertKind kind;
        std::string unitId;
        AdvertRequest request;
        AdvertConfiguration configuration;
        bool partnerConsent;
    };

    LocalAdverts();
    ~LocalAdverts() override;
    static LocalAdverts& Current();

    void Initialize(std::function<void()> completed) override;
    void Configure(const AdvertConfiguration& configuration) override { m_Configuration = configuration; }
    void SetPartnerConsent(bool consent) override { m_PartnerConsent = consent; }
    std::unique_ptr<BannerAdvert> CreateBanner(const std::string& unitId, AdvertPosition position) override;
    std::unique_ptr<Advert> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<Advert> CreateRewarded(const std::string& unitId) override;

    void Poll(float realSeconds);
    /// Still true in the frame in which an advert closes, so that the closing touch does not reach the game.
    bool CoversScreen() const { return m_Showing || m_ClosedInThisFrame; }
    void Draw();

    void SetBehaviour(AdvertKind kind, Behaviour behaviour) { m_Behaviours[static_cast<int>(kind)] = behaviour; }
    /// The latest, oldest first.
    const std::deque<RequestRecord>& Requests() const { return m_Requests; }
    /// The full-screen advert that is up, if any.
    std::optional<AdvertKind> Showing() const;
    /// Where a banner is on the screen, if one is.
    std::optional<AdvertPosition> VisibleBanner() const;

private:
    struct Unit;
    template <class Base>
    class Handle;
    class Banner;

    struct Pending {
        int polls;  ///< Until it is due.
        std::function<void()> deliver;
    };
    struct FullScreen {
        std::weak_ptr<Unit> unit;
        AdvertKind kind;
        Behaviour behaviour;
        float seconds;
        float elapsed = 0;
    };

    Behaviour BehaviourOf(AdvertKind kind) const { return m_Behaviours[static_cast<int>(kind)]; }
    bool IsLoaded(const Unit& unit) const;
    void Load(const std::shared_ptr<Unit>& unit, const AdvertRequest& request);
    void Show(const std::shared_ptr<Unit>& unit);
    void Close(bool watched);
    /// Runs `event` in a later poll, if the advert still exists then.
    void Later(std::weak_ptr<Unit> unit, std::function<void(Unit&)> event, int polls = 1);
    void DeliverDueEvents();

    AdvertConfiguration m_Configuration;
    bool m_PartnerConsent = false;
    std::array<Behaviour, 3> m_Behaviours{};
    std::deque<RequestRecord> m_Requests;
    std::vector<Pending> m_Pending;
    std::weak_ptr<Unit> m_Banner;
    std::optional<FullScreen> m_Showing;
    bool m_ClosedInThisFrame = false;
    PosterScreen m_Screen;
};
