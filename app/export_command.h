#pragma once
#include <string>

// freehand --export OUT FILE: FILE's board written to OUT (.png or .svg) with
// no window. Returns the exit status; on failure one line on standard error
// and OUT untouched. OUT that is FILE itself (by any name) is refused.
int ExportCommand(const std::string& drawing, const std::string& out);
