#pragma once

#include "forms/raster.h"
#include "forms/win32/api.h"

namespace forms::win32 {

/// A bitmap in memory, with the device context to draw on it or to copy from it.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const Raster& raster);

    HDC dc() const { return dc_.get(); }

private:
    void* pixels_ = nullptr;
    Owned<HBITMAP> bitmap_;
    Owned<HDC> dc_;
    Selection selection_;
};

}  // namespace forms::win32
