#pragma once

#include <string>

namespace Orvane::Pool {

// A pool declared ahead of use: the template it copies, how many copies
// are made at start, and how many may wait in it at most.
struct PoolItem {
    std::string assetPath;
    int initialCount = 0;
    int overflowCount = 0;  // the pool's capacity
};

}  // namespace Orvane::Pool
