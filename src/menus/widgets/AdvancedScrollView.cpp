/*
 * Buttons and drags only change the selected index, and each frame the list glides towards that
 * item unless a drag holds it.
 */
#include "menus/widgets/AdvancedScrollView.h"

#include "platform/scene/Schema.h"

REGISTER_COMPONENT(AdvancedScrollView);

namespace {

constexpr int kPaddingItems = 2;
/// The share of the way left that the list goes in a frame.
constexpr float kSnapShare = 0.26f;

}  // namespace

void AdvancedScrollView::Describe(Schema& schema) {
    FIELD(Content);
    FIELD(IndexSelected);
    OPERATION(UpBttnPressed);
    OPERATION(DownBttnPressed);
    OPERATION(SelectCharacter);
    OPERATION(Dragging);
    OPERATION(EndDragging);
}

void AdvancedScrollView::EndDragging() {
    // The content moves left as the index grows: at x = -300, 300 / 135 = 2.2 selects item 2.
    IndexSelected = static_cast<int>(std::nearbyint(Content->LocalPosition().x / -kItemSpacing));
    dragging = false;
}

void AdvancedScrollView::EveryFrame() {
    // Ten children leave 7 as the last index. Clamping here lets the buttons step without checking
    // the ends.
    const int last = static_cast<int>(Content->Children().size()) - 1 - kPaddingItems;
    IndexSelected = std::min(std::max(IndexSelected, 0), last);
    if (dragging) return;
    Vec3 position = Content->LocalPosition();
    position.x = Lerp(position.x, IndexSelected * -kItemSpacing, kSnapShare);
    Content->SetLocalPosition(position);
}
