#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipSet.h"
#include "platform/scene/Component.h"

/// One clip as one object plays it. It stays at its address for as long as its `Animation` exists.
struct ClipState {
    const std::string& Name() const { return clip->name; }
    float Length() const { return clip->length; }
    /// 1 at the clip's end.
    float NormalizedTime() const { return clip->length > 0 ? time / clip->length : 1; }

    const AnimationClip* clip = nullptr;
    /// Seconds into the clip.
    float time = 0;
    /// At 0 the clip stands still but is playing.
    float speed = 1;
    float weight = 0;
    /// Weight gained a second; negative while fading out.
    float fadeRate = 0;
    bool playing = false;
};

/// Plays named clips on its object and the descendants, also after those have been moved elsewhere. A name that no
/// clip has is ignored. Deactivating the object stops all clips.
class Animation : public Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    Animation();
    void Describe(Schema& schema) override;

    /// Plays the default clip.
    void Play();
    /// Stops all others. A clip that is already playing goes on from where it is.
    void Play(std::string_view name);
    /// The clip counts as playing at once, and the others until they have faded out.
    void CrossFade(std::string_view name, float seconds = kDefaultFadeSeconds);
    /// Stopping also rewinds; the pose stays.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// None for an unknown name.
    ClipState* State(std::string_view name);
    ClipState* DefaultState() { return State(defaultClip); }
    std::vector<ClipState>& States();

    std::shared_ptr<ClipSet> clips;
    std::string defaultClip;
    /// Plays the default clip whenever it is enabled.
    bool autoPlay = true;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// Poses the targets for the clips' present times.
    void Apply();

    /// Runs on past the end of a one-shot clip, holding its last frame.
    bool m_HoldsLastFrame = false;

private:
    struct Binding {
        Ref<SceneObject> object;
        Ref<Component> component;
        float* field = nullptr;
        Vec4 rest;
        Vec4 sum;
        float weight = 0;
        bool posed = false;
    };

    void AfterEveryFrame() override;
    void Bind();
    Binding BindChannel(const ClipChannel& channel) const;
    void Advance(ClipState& state, float seconds);
    void Finish(ClipState& state);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Accumulate(const ClipState& state, float weight);

    std::vector<ClipState> m_States;
    std::vector<Binding> m_Bindings;
    bool m_PoseIsStale = false;
};

/// Is in one state at a time: a clip, whose time runs on after its end while its last frame holds.
class Animator : public Animation {
public:
    Animator();

    /// Enters the state at that fraction of its length, also when it is the current one.
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state) const { return IsPlaying(state); }
    bool StateHasTag(std::string_view tag);
    /// Of the current state: above 1 once it is over, 0 when there is none.
    float NormalizedTime();

private:
    const ClipState* Current();
};
