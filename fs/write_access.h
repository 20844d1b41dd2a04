#pragma once
#include <string>

namespace fs {

// What keeps this user from replacing the file a name leads to, found before
// anything is written. A file counts as read-only when the system would refuse
// to open it for writing, and also, for root (who may write anything), when
// none of its write bits is set: the user who took them away meant it. A
// folder counts as read-only only when the system would refuse (root writes in a
// folder of mode 0555, as every other program run by root does).
enum class WriteBlock { kNone, kReadOnlyFile, kReadOnlyFolder };
const char* WriteBlockText(WriteBlock b);  // "the file is read-only", "the folder cannot be written"

struct WriteCheck {
  WriteBlock block = WriteBlock::kNone;
  std::string folder;  // the folder the file is (or would be) written in, links followed
};

// Links are followed to the name that is not one; the folder is checked first,
// so a read-only file in a read-only folder names the folder. A name that
// cannot be looked up is no block here: the write itself says why it fails.
WriteCheck CheckWrite(const std::string& path);

// Follows `path` through symbolic links to the name that is not one (which
// need not exist). Returns 0 or the error that stopped it.
int FollowLinks(std::string& path);

}  // namespace fs
