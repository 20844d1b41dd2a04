#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fs/file_stamp.h"

namespace fs {

// Why a small file could not be read whole.
enum class ReadError {
  kNone,
  kTooLarge,    // larger than allowed; not read at all
  kNotAFile,    // a directory, a FIFO, a device
  kNotFound,    // no file by that name
  kUnreadable,  // the system refused to open or read it
  kNoMemory,    // an allocation failed while reading
};

// Reads a whole regular file of at most `maxBytes`; refuses directories,
// FIFOs and devices without blocking, and larger files without reading them.
// On any error `bytes` is left untouched. With `stamp`, the stamp of the very
// file read is stored there on success.
ReadError ReadFileUpTo(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                       FileStamp* stamp = nullptr);

}  // namespace fs
