#pragma once

#include <vector>

#include "services/ShareService.h"

namespace CoreTests {

// Keeps every share it is handed and reports it done at once.
class FakeShareService : public Brickfold::Scripts::Services::ShareService {
public:
    explicit FakeShareService(std::vector<Request>& shares) : mShares(shares) {}

    void Share(const Request& request, const Done& done) override {
        mShares.push_back(request);
        Result result;
        result.textCopied = true;
        result.message = "Text copied to the clipboard";
        if (done) done(result);
    }

private:
    std::vector<Request>& mShares;
};

}  // namespace CoreTests
