#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

enum class AdvertKind { Banner, Interstitial, Rewarded };
enum class AdvertPosition { Top, Bottom };
enum class AdvertContentRating { G, PG, T, MA };

struct AdvertRequest {
    std::map<std::string, std::string> extras;
};

/// What applies to every request.
struct AdvertConfiguration {
    AdvertContentRating maxContentRating = AdvertContentRating::G;
    bool childDirected = true;
};

/// An advert's handlers, each optional. They run in a later frame, never inside a call, and never once their advert
/// has been destroyed.
struct AdvertEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const std::string& type, int amount)> rewardEarned;
    std::function<void()> closed;
};

class Advert {
public:
    virtual ~Advert() = default;
    virtual void Load(const AdvertRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// A full-screen advert is used up by showing it.
    virtual void Show() = 0;

    AdvertEvents events;
};

/// A strip across the screen's whole width. It is visible from the start, once it has loaded.
class BannerAdvert : public Advert {
public:
    virtual void Hide() = 0;
    virtual void SetPosition(AdvertPosition position) = 0;
    /// In pixels.
    virtual float Width() const = 0;
    virtual float Height() const = 0;
};

/// The advertising network, as the game sees it.
class Adverts {
public:
    virtual ~Adverts() = default;
    static Adverts& Provider();

    virtual void Initialize(std::function<void()> completed) = 0;
    virtual void Configure(const AdvertConfiguration& configuration) = 0;
    /// Tells the second, mediated network whether adverts may be personalised.
    virtual void SetPartnerConsent(bool consent) = 0;

    virtual std::unique_ptr<BannerAdvert> CreateBanner(const std::string& unitId, AdvertPosition position) = 0;
    virtual std::unique_ptr<Advert> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<Advert> CreateRewarded(const std::string& unitId) = 0;
};
