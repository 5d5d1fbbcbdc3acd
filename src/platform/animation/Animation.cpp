/*
 * Blends named clips into a pose and writes it to scene objects and component fields. Once a
 * frame, playing clips move their time and weight on and fire the events they pass; their samples
 * are then summed per channel, topped up from the channel's rest value and written out. States and
 * bindings are each built once, and a binding has the same index as its channel in the clip set,
 * which is how tracks find it.
 */
#include "platform/animation/Animation.h"

#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(Animation);
REGISTER_COMPONENT(Animator);

namespace {

using Property = ClipChannel::Property;

// Zero weight takes the clip out of the blend. Nothing is written to the targets here, so they
// keep their last pose.
void Halt(ClipState& state) {
    state.playing = false;
    state.time = state.weight = state.fadeRate = 0;
}

/// The number that "Component.field" names on the object.
std::pair<Component*, float*> FindField(const SceneObject& object, std::string_view path) {
    const std::size_t dot = path.find('.');
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(path.substr(0, dot));
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        if (!entry || typeid(candidate) != *entry->type) continue;
        const Schema schema = Schema::Of(*component);
        const Schema::FieldEntry* field = schema.Find(path.substr(dot + 1));
        if (field && field->type->type == typeid(float)) return {component.get(), static_cast<float*>(field->address)};
    }
    return {};
}

Vec4 ReadProperty(const SceneObject& object, Property property) {
    const Quat rotation = object.LocalRotation();
    switch (property) {
        case Property::Position: return {object.LocalPosition(), 0};
        case Property::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
        case Property::Scale: return {object.LocalScale(), 0};
        default: return Vec4(object.IsActive());
    }
}

void WriteProperty(SceneObject& object, Property property, Vec4 value) {
    switch (property) {
        case Property::Position: return object.SetLocalPosition(value);
        case Property::Rotation: return object.SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Property::Scale: return object.SetLocalScale(value);
        default: return object.SetActive(value.x >= 0.5f);
    }
}

/// Of the two quaternions of a rotation, takes the one on the side of `sum`.
Vec4 Blended(Vec4 sum, Vec4 value, float weight, Property property) {
    // q and -q are the same rotation but would cancel out when added. With a sum of (0, 0, 0,
    // 0.5), adding (0, 0, 0, -1) at weight 0.5 has a negative dot product, so the weight becomes
    // -0.5 and the sum (0, 0, 0, 1).
    return sum + value * (property == Property::Rotation && glm::dot(sum, value) < 0 ? -weight : weight);
}

}  // namespace

Animation::Animation() {
    SetOrder(kPlatformOrder);
}

void Animation::Describe(Schema& schema) {
    FIELD(clips);
    schema.Field("default", defaultClip);
    FIELD(autoPlay);
    schema.Operation("PlayClip", [this](std::string_view name) {
        // Play alone would let a running clip go on; stopping first makes it start over. An
        // unknown name therefore stops everything.
        Stop();
        Play(name);
    });
}

void Animation::WhenCreated() {
    // Binding this early records the rest values before this component has posed anything, and
    // finds the targets while they are still at their paths.
    Bind();
}

void Animation::WhenEnabled() {
    if (autoPlay && !IsPlaying()) Play();
}

void Animation::WhenDisabled() {
    Stop();
}

std::vector<ClipState>& Animation::States() {
    // Filled once and not resized afterwards, so pointers to its elements stay good.
    if (m_States.empty() && clips) {
        for (const AnimationClip& clip : clips->clips) m_States.push_back({.clip = &clip});
    }
    return m_States;
}

ClipState* Animation::State(std::string_view name) {
    const auto state = std::ranges::find(States(), name, &ClipState::Name);
    return state == m_States.end() ? nullptr : &*state;
}

void Animation::Play() {
    Play(defaultClip);
}

void Animation::Play(std::string_view name) {
    ClipState* target = State(name);
    if (!target) return;
    for (ClipState& state : m_States) {
        if (&state != target) Halt(state);
    }
    target->playing = true;
    target->weight = 1;
    target->fadeRate = 0;
    m_PoseIsStale = true;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    ClipState* target = State(name);
    if (!target || seconds <= 0 || !IsPlaying()) return Play(name);
    for (ClipState& state : m_States) {
        // This includes the target if it is playing, so its own rate has to be set after the loop.
        // A fade of 0.5 seconds gives rates of -2 and 2, and a clip at weight 1 is gone after 0.5
        // seconds.
        if (state.playing) state.fadeRate = -1 / seconds;
    }
    target->playing = true;
    target->fadeRate = 1 / seconds;
}

void Animation::Stop() {
    std::ranges::for_each(m_States, Halt);
}

void Animation::Stop(std::string_view name) {
    if (ClipState* state = State(name)) Halt(*state);
}

void Animation::Rewind() {
    for (ClipState& state : m_States) state.time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (ClipState* state = State(name)) state->time = 0;
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_States, &ClipState::playing);
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(m_States, [&](const ClipState& state) { return state.playing && state.Name() == name; });
}

void Animation::Bind() {
    if (!clips || !m_Bindings.empty()) return;
    // A channel without a target still gets an empty binding, or the indices of the later ones
    // would shift.
    for (const ClipChannel& channel : clips->channels) m_Bindings.push_back(BindChannel(channel));
}

/// A set may serve models that lack some of its targets; their channels stay unbound.
Animation::Binding Animation::BindChannel(const ClipChannel& channel) const {
    SceneObject* object = Object().Find(channel.target);
    if (!object) return {};
    if (channel.property != Property::Field) return {.object = object, .rest = ReadProperty(*object, channel.property)};
    const auto [component, field] = FindField(*object, channel.field);
    return field ? Binding{.component = component, .field = field, .rest = Vec4(*field)} : Binding{};
}

void Animation::AfterEveryFrame() {
    for (ClipState& state : m_States) {
        if (state.playing) Advance(state, Clock::DeltaTime());
    }
    if (!m_PoseIsStale) return;
    // The pose comes before Finish, which may rewind a one-shot clip; the other way round its last
    // frame would not be shown.
    Apply();
    for (ClipState& state : m_States) {
        if (state.playing && !state.clip->loop && state.time >= state.Length()) Finish(state);
    }
}

void Animation::Advance(ClipState& state, float seconds) {
    const AnimationClip& clip = *state.clip;
    const float from = state.time;
    state.weight = Clamp01(state.weight + state.fadeRate * seconds);
    if (state.fadeRate < 0 && state.weight == 0) return Halt(state);

    const float to = std::max(0.f, from + seconds * state.speed);
    const bool wraps = clip.loop && to >= clip.length;
    // A looping clip of 2 seconds that goes from 1.9 to 2.1 lands on 0.1; events fire from 1.9 up
    // to 2.1, then from 0 up to 0.1. The time is stored before they fire, so an event that stops
    // or plays clips has the last word.
    state.time = wraps ? Repeat(to, clip.length) : to;
    // An animator's clip that was past its end before this step asks for no new pose, which leaves
    // its targets to others.
    m_PoseIsStale |= from <= clip.length || !m_HoldsLastFrame;
    FireEvents(clip, from, to);
    if (wraps) FireEvents(clip, 0, Repeat(to, clip.length));
}

void Animation::Finish(ClipState& state) {
    if (!m_HoldsLastFrame) Halt(state);
    if (state.fadeRate >= 0 && !state.clip->next.empty()) Play(state.clip->next);
}

void Animation::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationClip::Event& event : clip.events) {
        // The end is left out, so that an event on the border of two frames fires in the later one
        // only.
        if (event.time < from || event.time >= to) continue;
        SceneObject* target = &Object();
        while (target && !Action::Send(*target, event.operation, event.argument)) target = target->Parent();
        if (!target) ThrowBadValue(event.operation, "an operation at or above the animated object");
    }
}

void Animation::Accumulate(const ClipState& state, float weight) {
    for (const ClipTrack& track : state.clip->tracks) {
        Binding& binding = m_Bindings[track.channel];
        binding.sum = Blended(binding.sum, track.Sample(state.time), weight, clips->channels[track.channel].property);
        binding.weight += weight;
    }
}

void Animation::Apply() {
    m_PoseIsStale = false;
    float total = 0;
    for (const ClipState& state : m_States) total += state.weight;
    if (total <= 0) return;

    Bind();
    for (const ClipState& state : m_States) {
        // The shares add up to 1: weights of 1 and 0.5 become 2/3 and 1/3.
        if (state.weight > 0) Accumulate(state, state.weight / total);
    }
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        Binding& binding = m_Bindings[i];
        const float weight = std::exchange(binding.weight, 0.f);
        const Vec4 sum = std::exchange(binding.sum, Vec4(0));
        // A channel that no clip drives goes back to rest once, and is then left to whoever else moves it.
        if (!std::exchange(binding.posed, weight > 0) && weight == 0) continue;
        const Property property = clips->channels[i].property;
        // A channel driven only by a clip with a share of 1/3 takes the other 2/3 from its rest
        // value.
        const Vec4 value = Blended(sum, binding.rest, 1 - weight, property);
        if (binding.component) *binding.field = value.x;
        if (binding.object) WriteProperty(*binding.object, property, value);
    }
}

Animator::Animator() {
    m_HoldsLastFrame = true;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    ClipState* target = State(state);
    if (!target) return;
    Animation::Play(state);
    // Playing a running clip does not restart it, so the time is set here. Applying at once shows
    // the new pose without waiting for the end of the frame.
    target->time = normalizedTime * target->Length();
    Apply();
}

const ClipState* Animator::Current() {
    const auto state = std::ranges::find_if(States(), &ClipState::playing);
    return state == States().end() ? nullptr : &*state;
}

bool Animator::StateHasTag(std::string_view tag) {
    return Current() && Current()->clip->tag == tag;
}

float Animator::NormalizedTime() {
    return Current() ? Current()->NormalizedTime() : 0;
}
