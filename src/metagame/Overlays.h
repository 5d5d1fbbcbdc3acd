#pragma once

/// The panels that can lie over any screen. Each `Close` answers whether there was something to close, so a back
/// handler chains them with `||` in its own order and one press closes one thing.
namespace Overlays {

bool CloseHoverboardPopup();
bool CloseSettings();
bool CloseCalendar();
/// Without an answer.
bool CloseDialog();
/// The hoverboard popup, the settings or a dialog, in that order.
bool CloseAny();

}  // namespace Overlays
