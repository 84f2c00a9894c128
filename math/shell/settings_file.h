// The settings file: the sound switch and the grid colour, remembered from
// one run to the next, and the two text-file functions that do all file work.
#pragma once

#include <string>

#include "runtime/runtime.h"

namespace math {

class MathMain;

// The settings file's name. The runtime keeps a name on drive C in the
// user's own folder; the content is one text, "yes" or "nos" followed at
// once by the grid colour in decimal, with no line end.
inline constexpr const char* kSettingsFile = "c:\\wincolor.ini";

// The whole content of a text file; the empty text when it does not exist,
// cannot be read, or is 32767 bytes or longer (such a file is never read).
std::string f_file_getfile(rt::Runtime& rt, const std::string& sfilenamem);
// Makes sqltxt the file's whole content, exactly, with no line end added.
// Always true: a failed write is silent and leaves the old file untouched.
bool f_file_replace(rt::Runtime& rt, const std::string& sfilename, const std::string& sqltxt);

// Reads the settings file while the window opens: sets is_sound and il_color,
// and, when the file has content, the grid colour, shl_9's copy of it and
// the sound switch cbx_7.
void settings_restore(MathMain& w);
// math_main.closequery: rewrites the settings file when the sound switch or
// the grid colour differs from what was read at open. Never stops the closing.
void math_main_closequery(MathMain& w);

}  // namespace math
