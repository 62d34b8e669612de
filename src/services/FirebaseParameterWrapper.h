#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/AnalyticsService.h"

namespace Brickfold::Scripts::Services {

// One named parameter of an analytics event, with the value types the
// services take: text, 64-bit integers and doubles. A float is widened to a
// double and a boolean travels as the integer 0 or 1.
class FirebaseParameterWrapper {
public:
    FirebaseParameterWrapper(std::string name, std::string value) : mParameter{std::move(name), std::move(value)} {}
    FirebaseParameterWrapper(std::string name, const char* value) : mParameter{std::move(name), std::string(value)} {}
    FirebaseParameterWrapper(std::string name, int64_t value) : mParameter{std::move(name), value} {}
    FirebaseParameterWrapper(std::string name, int32_t value) : mParameter{std::move(name), int64_t{value}} {}
    FirebaseParameterWrapper(std::string name, bool value) : mParameter{std::move(name), int64_t{value ? 1 : 0}} {}
    FirebaseParameterWrapper(std::string name, double value) : mParameter{std::move(name), value} {}
    FirebaseParameterWrapper(std::string name, float value)
        : mParameter{std::move(name), static_cast<double>(value)} {}

    const Engine::AnalyticsParameter& Get() const { return mParameter; }

private:
    Engine::AnalyticsParameter mParameter;
};

}  // namespace Brickfold::Scripts::Services
