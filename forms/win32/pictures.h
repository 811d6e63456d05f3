#pragma once

#include <map>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/win32/surface.h"

namespace forms::win32 {

/// Each image's picture, at the size of its box.
using Pictures = std::map<const Image*, Surface>;

/// Decodes and scales all of a form's pictures, which are PNG files among the program's resources.
Pictures loadPictures(const Form& form, const Scale& scale);

}  // namespace forms::win32
