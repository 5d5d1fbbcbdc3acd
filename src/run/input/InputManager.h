#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Scratch.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "run/input/SwipeController.h"

/// Turns the touches of each frame into events: swipes, taps and double taps.
class InputManager : public Component {
public:
    /// Handlers are called in the order of subscription. Each has an owner, by which it is taken off again.
    template <class Argument>
    class Event {
    public:
        using Handler = std::function<void(InputManager& sender, const Argument&)>;

        void Subscribe(const void* owner, Handler handler) {
            m_Subscribers.push_back({owner, std::make_shared<const Handler>(std::move(handler))});
        }
        void Unsubscribe(const void* owner) {
            std::erase_if(m_Subscribers, [owner](const Subscriber& each) { return each.owner == owner; });
        }
        void Raise(InputManager& sender, const Argument& argument) const {
            // A handler may subscribe or unsubscribe, so those of the moment are called from a copy, which shares the
            // handlers.
            Scratch<Subscriber> subscribers;
            subscribers->assign(m_Subscribers.begin(), m_Subscribers.end());
            for (const Subscriber& each : *subscribers) (*each.handler)(sender, argument);
        }

    private:
        struct Subscriber {
            const void* owner;
            std::shared_ptr<const Handler> handler;
        };
        std::vector<Subscriber> m_Subscribers;
    };

    static inline Ref<InputManager> Instance;

    virtual void OnTouchBegin(const Touch& touch) { TouchBegin.Raise(*this, touch); }
    virtual void OnTouchMoved(const Touch& touch) { TouchMoved.Raise(*this, touch); }
    virtual void OnTouchEnded(const Touch& touch) { TouchEnded.Raise(*this, touch); }
    virtual void OnTouchSwipe(Swipe::SwipeDirection direction) { TouchSwipe.Raise(*this, direction); }
    virtual void OnTouchTap(const Touch& touch) { TouchTap.Raise(*this, touch); }
    virtual void OnTouchDoubleTap(const Touch& touch) { TouchDoubleTap.Raise(*this, touch); }

    /// Takes the oldest entry of the finger track's queue; None when it is empty. Play is steered by `TouchSwipe`.
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    bool HasDoubleTapped() const { return false; }
    /// The direction of a finger's whole travel, in pixels.
    Swipe::SwipeDirection DetectSwipe(Vec2 track) const;

    Event<Touch> TouchBegin, TouchMoved, TouchEnded, TouchTap, TouchDoubleTap;
    Event<Swipe::SwipeDirection> TouchSwipe;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryFrame() override;

    SwipeController swipeController;
    /// The finger of the first touch of the latest frame that had one.
    int m_FirstTouchIndex = 0;
    /// Oldest first. A run's clearing keeps its room.
    std::vector<Swipe::SwipeDirection> m_SwipeQueue;
    /// The finger's summed travel while its track is open.
    Vec2 m_PositionTrack;
    bool m_Tracking = true;
    float MinXSwipeDelta = 20;
    float MinYSwipeDelta = 20;
};
