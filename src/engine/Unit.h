#pragma once

namespace Engine {

// The value of a stream whose events carry nothing (a tap, a tick).
struct Unit {};

}  // namespace Engine
