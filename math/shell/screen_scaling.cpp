/*
 * Fits the main window, designed for an 800 x 600 screen, to the real screen. f_resize measures
 * the window border and the screen and stores the ratios in the application globals. Unless the
 * smaller ratio is exactly 1.0, it then rescales the window's inner part and every control from
 * their current values. ScalesTextSize decides which controls also get a scaled text size, and the
 * grid gets a zoom from GridZoomText instead.
 */
#include "shell/screen_scaling.h"

#include "runtime/values.h"
#include "shell/math_main.h"

namespace math {

namespace {

// A control kind's own text size scales with the window; the hyperlink and
// the pictures keep theirs, and the grid scales by its zoom instead.
bool ScalesTextSize(rt::ControlKind kind) {
  switch (kind) {
    case rt::ControlKind::CommandButton:
    case rt::ControlKind::SingleLineEdit:
    case rt::ControlKind::StaticText:
    case rt::ControlKind::CheckBox:
    case rt::ControlKind::DropDownList:
    case rt::ControlKind::MultiLineEdit:
    case rt::ControlKind::RadioButton:
      return true;
    case rt::ControlKind::StaticHyperlink:
    case rt::ControlKind::Picture:
    case rt::ControlKind::Grid:
      return false;
  }
  // Reached only for a kind outside the listed cases; such a control keeps its text size.
  return false;
}

// A design value times the ratio, truncated toward zero into 16 bits.
std::int16_t Scaled(long value, double radio) { return rt::ToInteger(static_cast<double>(value) * radio); }

}  // namespace

int f_resize(MathMain& w) {
  AppGlobals& g = w.globals;
  const rt::Environment env = w.rt.GetEnvironment();
  // The border is the outer size minus the work space; it stays fixed while only the inner part is
  // scaled.
  g.ii_winbolderwidth = rt::ToInteger(static_cast<std::int32_t>(w.width - w.workspacewidth));
  g.ii_winbolderheight = rt::ToInteger(static_cast<std::int32_t>(w.height - w.workspaceheight));
  g.ii_screenwidth = rt::ToInteger(static_cast<std::int32_t>(env.screenwidth));
  g.ii_screenheight = rt::ToInteger(static_cast<std::int32_t>(env.screenheight));
  g.wradio = g.ii_screenwidth / 800.0;
  g.hradio = g.ii_screenheight / 600.0;
  // The smaller ratio keeps the design's proportions and still fits both ways: a 1280 x 720 screen
  // gives 1.6 and 1.2, so 1.2 is used.
  g.radio = g.wradio < g.hradio ? g.wradio : g.hradio;
  // An exact 1.0, as on an 800 x 600 screen, leaves the controls as designed, but the globals
  // above are set anyway.
  if (g.radio == 1.0) return 0;

  // Example: width 810 with a border of 10 at ratio 1.2 gives 800 * 1.2 + 10 = 970.
  w.width = rt::ToInteger(static_cast<double>(w.width - g.ii_winbolderwidth) * g.radio + g.ii_winbolderwidth);
  w.height = rt::ToInteger(static_cast<double>(w.height - g.ii_winbolderheight) * g.radio + g.ii_winbolderheight);

  for (std::size_t i = 0; i < w.control.size(); ++i) {
    rt::Control* temp = w.control[i];
    // A null entry raises the runtime's null-object error, and controls scaled before it stay
    // scaled.
    if (temp == nullptr) throw rt::RuntimeError(rt::ErrorKind::NullObject, "null object reference");
    temp->x = Scaled(temp->x, g.radio);
    temp->y = Scaled(temp->y, g.radio);
    temp->width = Scaled(temp->width, g.radio);
    temp->height = Scaled(temp->height, g.radio);
    // The grid takes a zoom for its contents in place of a text size.
    if (temp->kind() == rt::ControlKind::Grid) {
      static_cast<rt::Grid*>(temp)->setattribute("datawindow.zoom", GridZoomText(g.radio));
    } else if (ScalesTextSize(temp->kind())) {
      temp->textsize = Scaled(temp->textsize, g.radio);
    }
  }
  return 0;
}

std::string GridZoomText(double radio) { return rt::String(static_cast<long long>(rt::Int(radio * 100.0))); }

}  // namespace math
