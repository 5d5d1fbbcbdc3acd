/*
 * Polls the keyboard every frame and applies the effect of each configured shortcut whose key is
 * pressed.
 */
#include "core/library/ShortcutManager.h"

#include "core/GameLinks.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(ShortcutManager);

void ShortcutManager::Shortcuts::Describe(Schema& schema) {
    FIELD(Label);
    FIELD(keyCode);
    FIELD(type);
    FIELD(TimeScaleAmount);
}

void ShortcutManager::Describe(Schema& schema) {
    FIELD(shortcuts);
}

void ShortcutManager::EveryFrame() {
    // The loop does not stop at the first match, so two entries on one key both run in the same
    // frame, in list order. If both set the time scale, the later one wins.
    for (const Shortcuts& shortcut : shortcuts) {
        if (Input::KeyPressed(shortcut.keyCode)) RunShortcut(shortcut);
    }
}

void ShortcutManager::RunShortcut(const Shortcuts& shortcut) {
    switch (shortcut.type) {
        case Shortcuts::ShortcutType::TimeScale: return Clock::SetTimeScale(shortcut.TimeScaleAmount);
        case Shortcuts::ShortcutType::Invincibility: return GameLinks::ToggleInvincibility();
        case Shortcuts::ShortcutType::InstaDeath: return GameLinks::KillRunner();
    }
}
