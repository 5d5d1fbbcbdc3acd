#include "platform/scene/Schema.h"

namespace {

/// A place in the scene for the run's texts; it holds none.
class GameTextValues : public Component {};

}  // namespace

REGISTER_COMPONENT(GameTextValues);
