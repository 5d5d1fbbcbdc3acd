#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class IMenu;
class SceneObject;

/// This frame's game seconds; 0 while the run is paused.
float UnpausedDelta();
/// A run has started, which ends the animations of the screens.
bool RunIsPlaying();
/// Swells the object by a fifth and lets it shrink back; `delta` gives each frame's time.
Routine ScaleUpDown(Ref<SceneObject> object, float (*delta)());
/// Lets a screen's sting end and then brings the music back; at once, if the player leaves the screen.
Routine FadeInMusic(Ref<IMenu> screen);
