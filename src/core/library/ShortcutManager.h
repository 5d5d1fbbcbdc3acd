/*
 * Declares a component that holds a list of key bindings, each pairing a key with a kind of
 * action.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"

/// Developers' keyboard shortcuts for a run. No shipped scene has one.
class ShortcutManager : public Component {
public:
    struct Shortcuts {
        enum class ShortcutType { TimeScale, Invincibility, InstaDeath };

        void Describe(Schema& schema);

        std::string Label;
        Key keyCode = Key::Space;
        ShortcutType type = ShortcutType::TimeScale;
        // Read only when `type` is TimeScale; the other two actions ignore it. The default of 1
        // keeps normal speed.
        float TimeScaleAmount = 1;
    };

    void Describe(Schema& schema) override;
    static void RunShortcut(const Shortcuts& shortcut);

    std::vector<Shortcuts> shortcuts;

private:
    void EveryFrame() override;
};
