#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Replaces a file's content so that a crash or power loss at any moment
// leaves either the whole old content or the whole new content behind.
class AtomicFile {
public:
    // Who flushes the folder after the rename: Replace itself, or the
    // caller, once for several files replaced in the same folder
    // (SyncFolder); until then a power loss may undo the renames.
    enum class FolderFlush { Now, ByCaller };

    // Writes content to tempPath, flushes it to the disk, renames it over
    // path and flushes the folder (unless the caller will). When
    // previousPath is not empty and path exists, the old file is first
    // renamed to previousPath, so it survives as the previous version.
    // Returns false and fills error on failure; the temporary file is then
    // removed.
    static bool Replace(const std::filesystem::path& path, const std::filesystem::path& tempPath,
                        std::string_view content, const std::filesystem::path& previousPath,
                        std::string& error, FolderFlush folderFlush = FolderFlush::Now);

    // Writes the whole content to a new or truncated file and fsyncs it.
    static bool WriteAndSync(const std::filesystem::path& path, std::string_view content, std::string& error);

    // Makes renames and creations inside the folder durable.
    static bool SyncFolder(const std::filesystem::path& folder, std::string& error);
};

}  // namespace Engine
