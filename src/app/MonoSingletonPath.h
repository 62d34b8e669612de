#pragma once

#include <string_view>

namespace Orvane {

// Where a scene-object singleton lives: the slash-separated path of the
// object that should carry it. A class opts in by declaring
//
//     static constexpr std::string_view PathInHierarchy = "GameRoot/Audio";
//
// or, when the class cannot be changed, by specialising this trait:
//
//     template <> struct Orvane::MonoSingletonPath<Some::Manager> {
//         static constexpr bool IsPresent = true;
//         static constexpr std::string_view PathInHierarchy = "GameRoot/Audio";
//     };
//
// Give each singleton a path of its own: disposing one destroys the object
// that carries it.
template <typename T>
struct MonoSingletonPath {
    static constexpr bool IsPresent = requires { T::PathInHierarchy; };
    static constexpr std::string_view PathInHierarchy = [] {
        if constexpr (IsPresent) {
            return std::string_view(T::PathInHierarchy);
        } else {
            return std::string_view{};
        }
    }();
};

}  // namespace Orvane
