#pragma once

#include <filesystem>
#include <memory>

/// Brings the device's services up (data folder, settings, preferences, sound, network, adverts and the rest) and takes
/// them down again. One lives at a time; the next starts clean. Nothing is flushed on the way down.
class DeviceServices {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< empty: the user's own
        bool sound = true;                 ///< whether to open a sound device
    };

    /// Throws std::runtime_error, with one line for the player, when the data folder is in use or unusable.
    explicit DeviceServices(const Options& options);
    ~DeviceServices();

    /// Once a frame, before the game's own and also while suspended: finishes transfers, delivers events, feeds the
    /// sound device and moves a substituted calendar on.
    void Poll(float realSeconds);
    /// A full-screen advert is up: the game gets no frames, no time and no input.
    bool Suspended() const;
    /// Draws the banner or the full-screen advert, over everything else.
    void Draw();

private:
    struct State;
    std::unique_ptr<State> m_State;
};
