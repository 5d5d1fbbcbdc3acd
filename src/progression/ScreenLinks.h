#pragma once

#include <string>

/// What progression tells the screens. It starts before they do, so each of these passes over a screen that is not
/// there yet.
namespace ScreenLinks {

void AnnounceMissionComplete(const std::string& description);
void AnnounceLetter();
void ShowMessage(const std::string& title, const std::string& text);
void RefreshCurrencyBars();
void RefreshAwardRows();
bool AreAwardsShowing();
/// The daily task screen builds its letters anew when it next shows them.
void DiscardWordRows();

}  // namespace ScreenLinks
