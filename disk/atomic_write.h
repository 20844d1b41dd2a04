#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace disk {

// Replaces the regular file `path` (or creates it) with `bytes`, through a
// temporary file beside it that is written and synced without a name where
// the file system allows (O_TMPFILE), named ".NAME.XXXXXX.freehand-tmp",
// closed and renamed over it; then the folder is synced. `path` is
// used as raw bytes; a symbolic link is followed to the file it names, and a
// replaced file keeps its permission bits (a new one gets 0666 less the umask).
// A file the user may not write (fs::CheckWrite: its permission, or no
// write bit at all, also for root) or in a folder the user may not write is
// refused untouched, with fs::WriteBlockText's reason.
// Returns "" or a short lower-case reason (the system's own where it has one).
// Fails before the rename: `path` as it was, nothing left beside it. Fails
// syncing the folder after the rename: reported, the new bytes are in place.
std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace disk
