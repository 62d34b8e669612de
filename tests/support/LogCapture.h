#pragma once

// Turns the debug log on and collects its lines for the life of the object,
// then restores the default writer and switches the log off again.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrvaneLog.h"

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        Orvane::LogLevel level;
        std::string text;
    };

    LogCapture() {
        Orvane::OrvaneLog::SetSink([this](Orvane::LogLevel level, const std::string& text) {
            mLines.push_back({level, text});
        });
        Orvane::OrvaneLog::SetEnabled(true);
    }
    ~LogCapture() {
        Orvane::OrvaneLog::SetEnabled(false);
        Orvane::OrvaneLog::SetSink({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return mLines; }
    void Clear() { mLines.clear(); }

    // Lines that contain every one of the fragments.
    size_t Count(std::initializer_list<std::string_view> fragments) const {
        size_t count = 0;
        for (const Line& line : mLines) {
            bool all = true;
            for (std::string_view f : fragments) all = all && line.text.find(f) != std::string::npos;
            if (all) ++count;
        }
        return count;
    }
    bool Has(std::initializer_list<std::string_view> fragments) const { return Count(fragments) > 0; }

    std::string All() const {
        std::string all;
        for (const Line& line : mLines) all += line.text + "\n";
        return all;
    }

private:
    std::vector<Line> mLines;
};

}  // namespace TestSupport
