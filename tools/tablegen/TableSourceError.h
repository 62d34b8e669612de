#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace TableGen {

// A table source that cannot become table data; what() reads
// "<file>:<line>: <problem>" so the build log points at the line to fix.
class TableSourceError : public std::runtime_error {
public:
    TableSourceError(const std::string& path, std::size_t line, const std::string& problem)
        : std::runtime_error(path + ":" + std::to_string(line) + ": " + problem), mLine(line) {}

    std::size_t GetLine() const { return mLine; }

private:
    std::size_t mLine;
};

}  // namespace TableGen
