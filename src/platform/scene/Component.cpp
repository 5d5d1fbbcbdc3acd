/*
 * Passes a component's requests on to the current world.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes; setting the same value again does nothing.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Created) World::Current().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::Current().StopRoutines(*this);
}
