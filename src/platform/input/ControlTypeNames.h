// Scene files name control types by their enumerator ("Action1", "RightCommand").
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/input/InputControlType.h"

// Ties the control type to the text used for it in scene files. The strings are data already
// written in those files, so renaming an enumerator must not change its string here.
template <>
struct EnumNames<InputControlType> {
    using T = InputControlType;
    // Holds only a subset of the enumerators: stick directions, stick buttons, the d-pad, Select,
    // Menu and System have no entry. A new control that scene files should name needs a pair here
    // as well as its place in the controlTypeName list.
    static constexpr std::pair<T, const char*> values[] = {{T::Action1, "Action1"},
                                                           {T::Action2, "Action2"},
                                                           {T::Action3, "Action3"},
                                                           {T::Action4, "Action4"},
                                                           {T::LeftCommand, "LeftCommand"},
                                                           {T::RightCommand, "RightCommand"},
                                                           {T::Pause, "Pause"},
                                                           {T::Start, "Start"},
                                                           {T::Back, "Back"},
                                                           {T::LeftBumper, "LeftBumper"},
                                                           {T::RightBumper, "RightBumper"},
                                                           {T::LeftTrigger, "LeftTrigger"},
                                                           {T::RightTrigger, "RightTrigger"}};
};
