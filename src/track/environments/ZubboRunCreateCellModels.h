#pragma once

#include <vector>

#include "core/TrackEnums.h"
#include "platform/scene/Component.h"

class stCell;

/// Gives each cell its model, and leads the track into another sub-theme or environment at a transition cell.
class ZubboRunCreateCellModels : public Component {
public:
    static inline Ref<ZubboRunCreateCellModels> _Instance;

    /// At a transition, and at the tutorial's end, the cells beyond this one are laid anew before it returns.
    void CreateCellModels(stCell& cell);

    /// Where a tunnel leads; the current theme when no other is open.
    static enCellTheme GetNewTheme(const std::vector<enCellTheme>& newThemes);
    /// An index drawn by weight.
    static int Choose(const std::vector<float>& probs);

private:
    void WhenCreated() override { _Instance = this; }
    /// Reads the templates of an environment about to be needed, and lets go of those no longer in use.
    void EveryFrame() override;
    static void CreateTransition(stCell& cell);

    /// Whether the last transition was one that may change the environment.
    static inline bool changeTheme = false;
};

/// Counts a visit to the environment in the player's statistics.
void CountVisit(enCellTheme theme);
