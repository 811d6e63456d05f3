#pragma once

#include <stdexcept>

namespace forms {

/// What every failed operation of the run time throws. It abandons the running procedure: no
/// procedure catches it, and the front end ends the program.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace forms
