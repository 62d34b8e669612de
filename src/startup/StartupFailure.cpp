/*
 * Builds one line of text from a failed load and keeps the first such line in a function-local
 * string. That string being non-empty is itself the failed state: Report fills it, HasFailed tests
 * it and ResetState empties it.
 */
#include "startup/StartupFailure.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "startup/ErrorScreen.h"

namespace Brickfold::Scripts {
namespace {

std::string& Message() {
    static std::string message;
    return message;
}

}  // namespace

void StartupFailure::Report(std::string_view what, const std::string& assetPath, const std::string& problem) {
    const std::optional<std::filesystem::path> file = Engine::AssetStore::Main().ToFile(assetPath);
    std::error_code ec;
    // This overload of exists does not throw on a file system error, so the report is still
    // written. A path that ToFile cannot map counts as missing too.
    const bool missing = !file || !std::filesystem::exists(*file, ec);
    std::string line = "tessary: cannot start: " + std::string(what) + " " + assetPath + " (" +
                       (file ? file->string() : std::string("outside the asset folder")) + ") " +
                       (missing ? std::string("is missing") : "cannot be read: " + problem);
    // The runs print the line on standard error themselves, once, without
    // the log's level tag; the log file keeps it as an error.
    Orvane::OrvaneLog::WriteToFile(Orvane::LogLevel::Error, line);
    Orvane::OrvaneLog::Log(line);
    if (HasFailed()) return;
    // Stored before the screen is shown, so Show is handed the kept string and HasFailed already
    // answers true while it runs.
    Message() = std::move(line);
    ErrorScreen::Show(Message());
}

bool StartupFailure::HasFailed() { return !Message().empty(); }

const std::string& StartupFailure::GetMessage() { return Message(); }

void StartupFailure::ResetState() { Message().clear(); }

}  // namespace Brickfold::Scripts
