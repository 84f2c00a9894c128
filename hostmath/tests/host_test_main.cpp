#include <gtest/gtest.h>

#include "library_loader.h"

// GoogleTest's main, plus an optional library path: hostmath_host_test [gtest flags] [path]
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) SetHostMathLibraryPath(argv[1]);
  return RUN_ALL_TESTS();
}
