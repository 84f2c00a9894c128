/*
 * Keeps the sound switch and the grid colour from one run to the next in one small text file.
 * settings_restore reads it while the window opens and records what it found in is_sound and
 * il_color. math_main_closequery compares the current state with those two and rewrites the file
 * only on a change, so the restore must run first for that comparison to hold.
 */
#include "shell/settings_file.h"

#include "runtime/values.h"
#include "shell/math_main.h"

namespace math {

std::string f_file_getfile(rt::Runtime& rt, const std::string& sfilenamem) {
  if (!rt.FileExists(sfilenamem)) return {};
  const long ll_flength = rt.FileLength(sfilenamem);
  const int li_filenum = rt.FileOpen(sfilenamem, rt::FileMode::Read, false);
  std::string ls_emp_input;
  // A file of 32767 bytes or more is opened and closed again without being read, giving the empty
  // text.
  if (ll_flength < 32767) {
    // A failed read gives the empty text rather than part of the content.
    if (rt.FileRead(li_filenum, ls_emp_input) < 0) ls_emp_input.clear();
    rt.FileClose(li_filenum);
    return ls_emp_input;
  }
  rt.FileClose(li_filenum);
  return {};
}

bool f_file_replace(rt::Runtime& rt, const std::string& sfilename, const std::string& sqltxt) {
  // One step that either writes all of sqltxt or leaves the old file, in
  // place of delete-then-write, which could leave an empty file behind.
  rt.FileReplace(sfilename, sqltxt);
  return true;
}

namespace {

void SetGridColour(MathMain& w, std::int32_t colour) {
  w.dw_1.modify("DataWindow.Color = " + rt::String(static_cast<long long>(colour)));
}

std::int32_t GridColour(const MathMain& w) { return rt::Long(w.dw_1.getattribute("datawindow.color")); }

}  // namespace

void settings_restore(MathMain& w) {
  const std::string ls_color_save = f_file_getfile(w.rt, kSettingsFile);
  std::string ls_sound;
  if (!ls_color_save.empty()) {
    const std::string t = rt::Trim(ls_color_save);
    const std::string flag = rt::Left(t, 3);
    // Example: the content "nos255" gives sound "nos" and, from position 4 on, colour 255.
    if (flag == "yes" || flag == "nos") {
      ls_sound = rt::Mid(t, 1, 3);
      w.il_color = rt::Long(rt::Mid(t, 4));
    } else {
      ls_sound = "yes";
      w.il_color = rt::Long(ls_color_save);
    }
    SetGridColour(w, w.il_color);
    w.shl_9.backcolor = w.il_color;
    w.cbx_7.checked = ls_sound == "yes";
  } else {
    // With no content, the grid's current colour becomes the baseline and is_sound stays empty, so
    // the first close always writes the file.
    w.il_color = GridColour(w);
  }
  w.is_sound = ls_sound;
}

void math_main_closequery(MathMain& w) {
  const std::string ls_sound = w.cbx_7.checked ? "yes" : "nos";
  const std::int32_t ll_colornow = GridColour(w);
  // Saves the colour the grid has now, which may have been set by shl_9 after opening.
  if (ll_colornow != w.il_color || ls_sound != w.is_sound)
    f_file_replace(w.rt, kSettingsFile, ls_sound + rt::String(static_cast<long long>(ll_colornow)));
}

}  // namespace math
