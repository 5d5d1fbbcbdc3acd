#pragma once

class SceneObject;

/// What every kind of age page does once the player has answered.
namespace AgeGate {

/// Younger players get no personalised adverts and are not asked about them.
inline constexpr int kAgeOfConsent = 13;

/// In years; 0 while it is not known.
int PlayersAge();
void StoreAge(int age);
/// Hides the page and starts the first run.
void Close(SceneObject& page);

}  // namespace AgeGate
