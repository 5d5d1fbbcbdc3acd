#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

// What the header of nearly every screen mentions.

class Animator;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

namespace ui {
class Button;
class Image;
class Rect;
class Text;
}  // namespace ui
