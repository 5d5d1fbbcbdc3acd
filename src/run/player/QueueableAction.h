#pragma once

/// A move asked for too early, kept for a moment in case it becomes possible.
struct QueueableAction {
    enum class QueueableActionType { JUMP };

    QueueableActionType Type = QueueableActionType::JUMP;
    /// Game time.
    float TimeOfArrival = 0;
};
