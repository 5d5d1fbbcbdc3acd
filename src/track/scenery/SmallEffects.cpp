// Components that make things move by themselves. Only scene files name them.

#include "platform/base/Clock.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

namespace {

/// Bobs over its parent, from two seconds after it starts.
class MeshFloat : public Component {
    static constexpr float Height = 0.02f;
    static constexpr float Speed = 5;
    static constexpr float kDelaySeconds = 2;

    void BeforeFirstFrame() override { yOffset = Object().Position().y; }

    void EveryFrame() override {
        m_ActiveTime += Clock::DeltaTime();
        if (m_ActiveTime <= kDelaySeconds || !Object().Parent()) return;
        const Vec3 below = Object().Parent()->Position();
        Object().SetPosition({below.x, yOffset + std::sin(m_ActiveTime * Speed) * Height, below.z});
    }

    float yOffset = 0;
    float m_ActiveTime = 0;
};

/// Gives an object the next of some meshes every second.
class MeshFilterTest : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(m_baseGameObject);
        FIELD(m_MeshArray);
    }

private:
    void EveryFrame() override {
        m_Timer += Clock::DeltaTime();
        if (m_Timer < 1 || m_MeshArray.empty()) return;
        m_Timer = 0;
        m_baseGameObject->mesh = m_MeshArray[m_MeshArrayIndex];
        m_MeshArrayIndex = (m_MeshArrayIndex + 1) % m_MeshArray.size();
    }

    Ref<MeshRenderer> m_baseGameObject;
    std::vector<MeshPtr> m_MeshArray;
    std::size_t m_MeshArrayIndex = 0;
    float m_Timer = 0;
};

/// Shows some objects one at a time, in turn.
class FlashSprite : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(ButtonsToFlashBetween);
        FIELD(TimeBetweenFlashes);
    }

private:
    void BeforeFirstFrame() override { ShowCurrent(); }

    void EveryFrame() override {
        if (Clock::GameTime() - timeSinceFlash <= TimeBetweenFlashes || ButtonsToFlashBetween.empty()) return;
        timeSinceFlash = Clock::GameTime();
        currentFrame = (currentFrame + 1) % ButtonsToFlashBetween.size();
        ShowCurrent();
    }

    void ShowCurrent() {
        for (std::size_t i = 0; i < ButtonsToFlashBetween.size(); ++i) {
            ButtonsToFlashBetween[i]->SetActive(i == currentFrame);
        }
    }

    std::vector<Ref<SceneObject>> ButtonsToFlashBetween;
    float TimeBetweenFlashes = 0.5f;
    float timeSinceFlash = 0;
    std::size_t currentFrame = 0;
};

/// Slides a renderer's texture along; its own object's, unless another is given.
class ScrollTexture : public Component {
public:
    void Describe(Schema& schema) override {
        FIELD(scrollSpeed);
        FIELD(meshRenderer);
    }

private:
    void BeforeFirstFrame() override {
        if (!meshRenderer) meshRenderer = Object().Get<Renderer>();
    }

    void EveryFrame() override {
        offset = Repeat(offset + Clock::DeltaTime() * scrollSpeed, 1);
        meshRenderer->OwnMaterial().textureOffset = {0, offset};
    }

    /// Lengths of the texture a second.
    float scrollSpeed = 50;
    float offset = 0;
    Ref<Renderer> meshRenderer;
};

/// Spins about its own z axis.
class Rotate : public Component {
public:
    void Describe(Schema& schema) override { FIELD(rotationSpeed); }

private:
    void EveryFrame() override { Object().Rotate(Axis::Forward * rotationSpeed * Clock::DeltaTime()); }

    /// Degrees a second.
    float rotationSpeed = 360;
};

/// Marks an effect that is meant to be short-lived.
class PEDestoryTimed : public Component {};

}  // namespace

REGISTER_COMPONENT(MeshFloat);
REGISTER_COMPONENT(MeshFilterTest);
REGISTER_COMPONENT(FlashSprite);
REGISTER_COMPONENT(ScrollTexture);
REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(PEDestoryTimed);
