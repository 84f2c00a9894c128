#pragma once
// The errors the statistic server raises itself. Their texts reach automation clients word for word
// (a script sees them as the error's description), misspellings included.

#include <stdexcept>

namespace statserver {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace message {
inline constexpr char kVectorDimension[] = "Vektor has wrong dimention";
inline constexpr char kMatrixDimension[] = "Matrix has wrong dimention";
inline constexpr char kNoDecision[] = "Equations system does not have any decision";
inline constexpr char kZeroPivot[] = "!!!";
inline constexpr char kPointDimensions[] = "Arguments and values dimentions must be identical";

// Inputs that the work arrays or the fits cannot take.
inline constexpr char kEmptyMatrix[] = "Matrix is empty";
inline constexpr char kTooManyUnknowns[] = "Equations system has more than 16 unknowns";
inline constexpr char kDegreeRange[] = "Polynomial degree must be from 0 to 15";
inline constexpr char kNoPoints[] = "No point can be used for the regression";
inline constexpr char kOnePoint[] = "Regression needs at least two points";
inline constexpr char kEqualArguments[] = "All arguments are equal";
inline constexpr char kPowerArgument[] = "Arguments of the power regression must be above 0";
inline constexpr char kNotFinite[] = "Result is not a finite number";
}  // namespace message

}  // namespace statserver
