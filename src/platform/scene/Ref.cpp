/*
 * Raises the error for an empty `Ref`, cutting the type from the signature: "[with T = Door]"
 * gives "Door".
 */
#include "platform/scene/Ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

void ThrowEmptyRef(const char* where) {
    std::string_view type = where;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error("followed a Ref<" + std::string(type) + "> that is unset or whose target was destroyed");
}
