#pragma once
#include "stroke/journal_file.h"

namespace disk {

// This process as a journal names its writer: its id, its start time in clock
// ticks after boot (field 22 of /proc/self/stat) and the boot's id
// (/proc/sys/kernel/random/boot_id); a field /proc cannot tell stays zero.
stroke::JournalWriterId ThisProcess();

// Whether the process `writer` names still runs: the same boot (when both are
// known), and a process of that id started at that tick. False for an
// unknown writer (pid 0): then the journal's lock alone tells.
bool StillRunning(const stroke::JournalWriterId& writer);

}  // namespace disk
