/*
 * Appends lines to a file opened on first use, and moves it aside when the next line would pass
 * the limit. A running size decides this, and a failed step leaves the stream closed so the next
 * Append opens it afresh.
 */
#include "engine/LogFile.h"

#include <system_error>

namespace Engine {

LogFile::LogFile(std::filesystem::path path, size_t maxBytes) : mPath(std::move(path)), mMaxBytes(maxBytes) {}

std::filesystem::path LogFile::GetOlderPath() const {
    std::filesystem::path older = mPath;
    older += ".1";
    return older;
}

bool LogFile::Open(std::string& error) {
    std::error_code ec;
    if (mPath.has_parent_path()) std::filesystem::create_directories(mPath.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + mPath.parent_path().string() + ": " + ec.message();
        return false;
    }
    mOut.open(mPath, std::ios::binary | std::ios::app);
    if (!mOut) {
        error = "cannot open " + mPath.string();
        return false;
    }
    // Content from earlier runs counts towards the limit.
    const std::uintmax_t size = std::filesystem::file_size(mPath, ec);
    mSize = ec ? 0 : static_cast<size_t>(size);
    return true;
}

bool LogFile::Rotate(std::string& error) {
    mOut.close();
    std::error_code ec;
    std::filesystem::rename(mPath, GetOlderPath(), ec);
    if (ec) {
        error = "cannot move " + mPath.string() + " aside: " + ec.message();
        return false;
    }
    return Open(error);
}

bool LogFile::Append(std::string_view text, std::string& error) {
    if (!mOut.is_open() && !Open(error)) return false;
    const size_t bytes = text.size() + 1;
    // With a limit of 100 and 90 bytes written, 9 characters plus the newline still fit, 10
    // rotate. An empty file takes even an oversized line, as rotating would not help.
    if (mSize > 0 && mSize + bytes > mMaxBytes && !Rotate(error)) return false;
    mOut.write(text.data(), static_cast<std::streamsize>(text.size())).put('\n').flush();
    if (!mOut) {
        error = "cannot write " + mPath.string();
        mOut.close();
        return false;
    }
    mSize += bytes;
    return true;
}

}  // namespace Engine
