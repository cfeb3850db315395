// Enums in scene files are written by name. A type opts in by specialising EnumNames:
//   template <> struct EnumNames<ControlMode> {
//       static constexpr std::pair<ControlMode, const char*> values[] = {{ControlMode::Direct, "Direct"}, ...};
//   };
#pragma once

#include <type_traits>
#include <utility>

template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::values)>> : std::true_type {};
