#pragma once

#include "platform/ui/PointerHandler.h"

namespace ui {

/// What happens at the ends of the content: it stretches and springs back, it stops, or there are no ends.
enum class Movement { Elastic, Clamped, Free };

/// Drags `content` about in its parent, the viewport, by changing its local position. Code may move it too.
class ScrollView : public PointerHandler {
public:
    void Describe(Schema& schema) override;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings an object of the content as near to the middle of the viewport as the ends allow.
    void CenterOn(const SceneObject& item);
    /// Glides that many canvas units, as a mouse wheel asks.
    void Nudge(float distance);
    bool IsDragging() const { return m_Dragging; }

    bool TakesDrag(Vec2 travel) const override;
    void WhenTouched() override { velocity = Vec2(0); }
    void WhenDragBegins(const Pointer& finger) override;
    void WhenDragged(const Pointer& finger) override;
    void WhenDragEnds() override;

    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// Canvas units a second.
    Vec2 velocity{0};
    Event<> onBeginDrag, onEndDrag;

private:
    /// The local positions of the content between which it fills the viewport.
    struct Range {
        Vec2 least, most;
    };

    void EveryFrame() override;
    Range Limits() const;
    Vec2 Offset() const;
    void MoveTo(Vec2 offset);

    bool m_Dragging = false;
    /// The content's offset less the finger's place in the viewport, at the start of the drag.
    Vec2 m_Grip{0};
    // How things stood when it last came to rest.
    Vec2 m_RestOffset{INFINITY};
    unsigned m_RestVersion = 0;
};

}  // namespace ui
