// The one optional argument of an operation called from a listener list.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>
#include <variant>

using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;
