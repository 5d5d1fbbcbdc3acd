#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

/// Something that clips drive.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale, Active, Field };

    /// A path from the animated object.
    std::string target;
    Property property = Property::Position;
    /// "Component.field", for `Property::Field`.
    std::string field;

    bool operator==(const ClipChannel&) const = default;
};

/// The values of one channel over time.
struct ClipTrack {
    enum class Ease { Smooth, Linear, Step };

    /// A rotation comes back as a quaternion's x, y, z and w.
    Vec4 Sample(float seconds) const;

    /// Index into the set's channels.
    std::size_t channel = 0;
    Ease ease = Ease::Linear;
    /// The keys are Euler angles, so that a track can turn more than half way round between two of them.
    bool isEuler = false;
    bool isQuaternion = false;
    std::vector<float> times;
    std::vector<Vec4> values;
};

struct AnimationClip {
    struct Event {
        float time = 0;
        std::string operation;
        std::string argument;
    };

    std::string name;
    /// Seconds.
    float length = 0;
    bool loop = false;
    std::string tag;
    /// The clip that follows when this one ends.
    std::string next;
    std::vector<ClipTrack> tracks;
    std::vector<Event> events;
};

/// The clips of one file, which any number of objects share.
struct ClipSet {
    /// From an XML or .glb resource; none when it is missing or malformed.
    static std::shared_ptr<ClipSet> Load(std::string_view path);

    /// The channel's index; it is added if it is new.
    std::size_t ChannelIndex(const ClipChannel& channel);

    std::vector<ClipChannel> channels;
    std::vector<AnimationClip> clips;
};
