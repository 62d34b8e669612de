#pragma once

#include <type_traits>

namespace Orvane {

// The optional numeric id of an event class, read at compile time. An
// event class carries one by declaring
//
//     static constexpr int EventIDValue = 12;
//
// or, when the class cannot be changed, by specialising this trait:
//
//     template <> struct Orvane::EventID<Some::Event> {
//         static constexpr bool IsPresent = true;
//         static constexpr int ID = 12;
//     };
//
// A class without either has the id 0, which means "no id".
template <typename T>
struct EventID {
    static constexpr bool IsPresent = requires { T::EventIDValue; };
    static constexpr int ID = [] {
        if constexpr (IsPresent) {
            return static_cast<int>(T::EventIDValue);
        } else {
            return 0;
        }
    }();
};

}  // namespace Orvane
