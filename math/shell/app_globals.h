// The application's globals that the main window's handlers share.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/window.h"

namespace math {

struct AppGlobals {
  // Screen scaling: written once while the main window opens; each starts at 0.
  std::int16_t ii_screenwidth = 0;      // pixels
  std::int16_t ii_screenheight = 0;     // pixels
  double wradio = 0.0;                  // ii_screenwidth / 800.0
  double hradio = 0.0;                  // ii_screenheight / 600.0
  double radio = 0.0;                   // the smaller of the two: the scale applied
  std::int16_t ii_winbolderwidth = 0;   // window width less its work space
  std::int16_t ii_winbolderheight = 0;  // window height less its work space

  // The hint command's answer pop-up while it is open, else null.
  std::unique_ptr<rt::Window> my_message;
};

}  // namespace math
