#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Mediator.h"

namespace Brickfold::Scripts {

class LoadingPage;

// Adds up the start-up's progress reports for the loading page and, when
// the page completes, moves on to the main scene. It stays registered
// after the loading page is gone; it then ignores progress reports.
class LoadingPageMediator : public Orvane::Mediator {
public:
    static constexpr const char* NAME = "LoadingPageMediator";

    explicit LoadingPageMediator(LoadingPage* page);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Orvane::Notification& notification) override;
    void OnRegister() override;

    float GetCurProgressVal() const { return mCurProgressVal; }

private:
    LoadingPage* Page() const;
    void OnProgress(float progress);
    void OnLoadingCompleted();

    float mCurProgressVal = 0;
    // Ends with the page's object, so a page that went with its stage is
    // never touched.
    std::weak_ptr<void> mPageLife;
};

}  // namespace Brickfold::Scripts
