/*
 * Turns an XML or .glb resource into a set of clips and samples their tracks. An XML file may
 * start from the clips of a model and then extend, copy or add to them by name. Tracks refer to
 * channels by index into a list that the whole set shares, so clips that drive the same thing meet
 * in one channel. A std::runtime_error raised on the way ends in Load, as a logged error and a
 * null result.
 */
#include "platform/animation/ClipSet.h"

#include "platform/base/Log.h"
#include "platform/base/ResourceCache.h"
#include "platform/render/Model.h"
#include "platform/scene/Schema.h"
#include "platform/scenefile/Expander.h"

namespace {

using Property = ClipChannel::Property;

ClipChannel ReadChannel(const SceneNode& node) {
    static const std::map<std::string_view, Property> kProperties{{"position", Property::Position},
                                                                  {"rotation", Property::Rotation},
                                                                  {"scale", Property::Scale},
                                                                  {"active", Property::Active}};
    const std::string target(node.Get("target", "."));
    const std::string_view property = node.Get("property");
    if (const auto known = kProperties.find(property); known != kProperties.end()) return {target, known->second};
    // The fixed names have been tried by now, so what is left must have the form
    // "Component.field".
    if (property.find('.') == property.npos) ThrowBadValue(property, "a property");
    return {target, Property::Field, std::string(property)};
}

/// As for objects, a lone angle turns about z and a position may leave z out.
Vec4 ReadKeyValue(std::string_view text, Property property) {
    if (text == "true" || text == "false") return Vec4(text == "true");
    const std::size_t count = SplitList(text, ' ').size();
    Vec3 value;
    // Two numbers are made up to three: "1 2" is read as "1 2 0", but as a scale "1 2 1", so that
    // z keeps its size.
    ParseValue(count == 2 ? std::string(text) + (property == Property::Scale ? " 1" : " 0") : std::string(text), value);
    return property == Property::Rotation && count == 1 ? Vec4(0, 0, value.z, 0) : Vec4(value, 0);
}

ClipTrack ReadTrack(const SceneNode& node, ClipSet& set) {
    const ClipChannel channel = ReadChannel(node);
    ClipTrack track{.channel = set.ChannelIndex(channel), .isEuler = channel.property == Property::Rotation};
    // An active flag has nothing between on and off, so it steps unless told otherwise.
    ParseValue(node.Get("ease", channel.property == Property::Active ? "Step" : "Smooth"), track.ease);
    for (std::string_view key : SplitList(node.Get("keys"), ';')) {
        const std::vector<std::string_view> halves = SplitList(key, ':');
        if (halves.size() != 2) ThrowBadValue(key, "a key");
        ParseValue(halves[0], track.times.emplace_back());
        track.values.push_back(ReadKeyValue(halves[1], channel.property));
    }
    // Sampling and the clip's length both rely on at least one key and on ascending times. Two
    // keys may share a time, which makes a jump: from that moment on the second one counts.
    if (track.times.empty() || !std::ranges::is_sorted(track.times)) ThrowBadValue(node.Get("keys"), "keys in order");
    return track;
}

AnimationClip::Event ReadEvent(const SceneNode& node) {
    const std::string_view call = node.Get("call");
    const std::size_t open = call.find('(');
    AnimationClip::Event event{.operation = std::string(call.substr(0, open))};
    // The last character is taken to be the closing bracket. In "Play(Coin)" the bracket opens at
    // 4 and the size is 10, so 4 characters from 5 on give "Coin".
    if (open != call.npos) event.argument = call.substr(open + 1, call.size() - open - 2);
    ParseValue(node.Get("time"), event.time);
    return event;
}

AnimationClip& ClipFor(const SceneNode& node, ClipSet& set) {
    const std::string_view name = node.Get("name");
    // Without "from" the clip's own name is looked up, so a node named like a known clip extends
    // that clip. With "from" naming another clip, a copy of it is added under the new name.
    const auto known = std::ranges::find(set.clips, node.Get("from", name), &AnimationClip::name);
    if (known == set.clips.end() && node.Find("from")) ThrowBadValue(node.Get("from"), "a clip");
    if (known != set.clips.end() && known->name == name) return *known;
    AnimationClip clip = known == set.clips.end() ? AnimationClip() : *known;
    clip.name = name;
    // The reference holds only until another clip is added to the set; ReadClip is done with it by
    // then.
    return set.clips.emplace_back(std::move(clip));
}

void ReadClip(const SceneNode& node, ClipSet& set) {
    AnimationClip& clip = ClipFor(node, set);
    for (const SceneNode& child : node.children) {
        if (child.name == "event") {
            clip.events.push_back(ReadEvent(child));
        } else {
            clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child, set)).times.back());
        }
    }
    // Read after the tracks, so that a given length overrides the time of the last key, even with
    // a shorter one.
    if (node.Find("length")) ParseValue(node.Get("length"), clip.length);
    if (node.Find("loop")) ParseValue(node.Get("loop"), clip.loop);
    // Unlike length and loop, the tag and the next clip are set from this node in any case, so a
    // copied clip does not inherit them.
    clip.tag = node.Get("tag");
    clip.next = node.Get("next");
}

ClipSet ClipsOfModel(std::string_view path) {
    const std::shared_ptr<Model> model = Model::Load(path);
    if (!model) ThrowBadValue(path, "a model");
    return model->clips;
}

ClipSet ReadClipFile(std::string_view path) {
    const std::shared_ptr<const SceneNode> file = SceneNode::Load(path);
    if (!file) throw std::runtime_error("cannot be read");
    ClipSet set = file->Find("source") ? ClipsOfModel(file->Get("source")) : ClipSet();
    for (const SceneNode& root : Expander::Expand(*file)) {
        for (const SceneNode& clip : root.children) ReadClip(clip, set);
    }
    return set;
}

}  // namespace

Vec4 ClipTrack::Sample(float seconds) const {
    // The first key later than the given time. With keys at 0, 1 and 2, a time of 1.25 gives 2
    // here and 1 for the key before, and t is 0.25. Ahead of the first key and from the last one
    // on, the nearest key's value holds.
    const std::size_t after = std::ranges::upper_bound(times, seconds) - times.begin();
    const std::size_t before = after > 0 ? after - 1 : 0;
    Vec4 value = values[before];
    if (after > 0 && after < times.size() && ease != Ease::Step) {
        const float t = InverseLerp(times[before], times[after], seconds);
        const Vec4 next = isQuaternion && glm::dot(value, values[after]) < 0 ? -values[after] : values[after];
        value = glm::mix(value, next, ease == Ease::Smooth ? SmoothStep(0, 1, t) : t);
    }
    if (!isEuler) return value;
    // Converted only after mixing, so keys of 0 and 270 pass through the angles between them
    // instead of taking the short way round.
    const Quat rotation = FromEuler(Vec3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::size_t ClipSet::ChannelIndex(const ClipChannel& channel) {
    // Equal channels must share an index, because blending adds up clips per channel.
    const std::size_t index = std::ranges::find(channels, channel) - channels.begin();
    if (index == channels.size()) channels.push_back(channel);
    return index;
}

std::shared_ptr<ClipSet> ClipSet::Load(std::string_view path) {
    return LoadOnce<ClipSet>(path, [&]() -> std::shared_ptr<ClipSet> {
        try {
            return std::make_shared<ClipSet>(path.ends_with(".glb") ? ClipsOfModel(path) : ReadClipFile(path));
        } catch (const std::runtime_error& error) {
            Log::Error("{}: {}", path, error.what());
            return nullptr;
        }
    });
}
