/*
 * Replaces a file's content in one step. The bytes go to a temporary file beside the target and
 * are flushed, and only then is that file renamed over the target. A failure on the way removes
 * the temporary file and throws, with the target as it was; a process that dies midway leaves one
 * that `IsUnfinishedFile` knows by its prefix.
 */
#include "persistence/saving/ReplaceFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fennick::persistence {
namespace {

constexpr std::string_view UnfinishedPrefix = ".unfinished-";

bool WriteThrough(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // An interrupted write returns -1, which counts as 0 here, so the same bytes are tried
        // again. If 4 of 10 bytes were written, the loop goes on with the other 6.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // Without this, a power cut could find the rename on the disk and the bytes not.
    return fsync(descriptor) == 0;
}

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw std::filesystem::filesystem_error("cannot save", file, {error, std::generic_category()});
}

} // namespace

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    // The same directory means the same file system, without which `rename` would fail.
    std::string unfinished = (file.parent_path() / UnfinishedPrefix).native() + "XXXXXX";
    const int descriptor = mkstemp(unfinished.data());
    if (descriptor < 0) {
        Fail(file, errno);
    }
    const bool isReplaced = WriteThrough(descriptor, bytes) && std::rename(unfinished.c_str(), file.c_str()) == 0;
    // `close` and `unlink` may overwrite `errno`, so the cause is kept before either runs.
    const int error = errno;
    close(descriptor);
    if (!isReplaced) {
        unlink(unfinished.c_str());
        Fail(file, error);
    }
}

bool IsUnfinishedFile(const std::filesystem::path& file) {
    return file.filename().native().starts_with(UnfinishedPrefix);
}

} // namespace fennick::persistence
