/*
 * Prepares the pictures of a form before anything is painted. The PNG bytes come from the
 * program's resources, the Windows Imaging Component decodes them into a Raster, and `stretch`
 * brings that to the control's size in pixels. The finished map has the controls' addresses as
 * keys, so the controls must stay in place while it is used. One picture that fails ends the whole
 * loading.
 */
#include "forms/win32/pictures.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <span>
#include <string>

#include "forms/error.h"

namespace forms::win32 {
namespace {

using Microsoft::WRL::ComPtr;

void checkCom(HRESULT result, std::string_view call) {
    // Only negative results are failures; S_FALSE passes. The message shows the code as an
    // unsigned decimal, so 0x80004005 reads 2147500037.
    if (FAILED(result)) {
        fail(call, static_cast<DWORD>(result));
    }
}

class ComScope {
public:
    // If COM was already started on this thread the result is S_FALSE, which still needs its
    // CoUninitialize. After a failure the constructor throws and the destructor does not run, so
    // the calls stay balanced.
    ComScope() { checkCom(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx"); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() { CoUninitialize(); }
};

template <class Interface>
ComPtr<Interface> create(const CLSID& component) {
    ComPtr<Interface> object;
    // IID_PPV_ARGS takes the interface's id from the type of the pointer, so the two cannot
    // disagree.
    checkCom(CoCreateInstance(component, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)),
             "Starting the picture decoder");
    return object;
}

std::span<BYTE> resourceBytes(std::string_view name) {
    HRSRC resource = check(FindResourceW(nullptr, wide(name).c_str(), RT_RCDATA), "FindResource");
    HGLOBAL data = check(LoadResource(nullptr, resource), "LoadResource");
    // The bytes belong to the loaded program. They need no freeing and stay valid while it runs.
    return {static_cast<BYTE*>(LockResource(data)), SizeofResource(nullptr, resource)};
}

Raster decode(IWICImagingFactory& factory, std::span<BYTE> png) {
    ComPtr<IWICStream> stream;
    checkCom(factory.CreateStream(&stream), "CreateStream");
    // The stream reads from these bytes without copying them, so they must last until the pixels
    // are copied out.
    checkCom(stream->InitializeFromMemory(png.data(), static_cast<DWORD>(png.size())),
             "InitializeFromMemory");

    // Asked for by name: the factory would first search through every codec that is installed.
    const auto decoder = create<IWICBitmapDecoder>(CLSID_WICPngDecoder);
    checkCom(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand), "Reading the PNG");
    ComPtr<IWICBitmapFrameDecode> frame;
    checkCom(decoder->GetFrame(0, &frame), "GetFrame");
    ComPtr<IWICFormatConverter> premultiplied;
    checkCom(factory.CreateFormatConverter(&premultiplied), "CreateFormatConverter");
    // Whatever the PNG's own format, this gives blue, green, red and alpha, a byte each and
    // already multiplied, which is the layout of Raster::Channels.
    checkCom(
        premultiplied->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                  WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom),
        "Converting the pixels");

    UINT width = 0;
    UINT height = 0;
    checkCom(premultiplied->GetSize(&width, &height), "GetSize");
    // `pixels` gets its length from the width and height given here, so the buffer is ready for
    // CopyPixels.
    Raster raster{.width = width, .height = height};
    // The bytes in a row, with no padding: 100 pixels take 400.
    const UINT stride = width * UINT{sizeof(Raster::Channels)};
    checkCom(premultiplied->CopyPixels(nullptr, stride, stride * height,
                                       reinterpret_cast<BYTE*>(raster.pixels.data())),
             "CopyPixels");
    return raster;
}

}  // namespace

Pictures loadPictures(const Form& form, const Scale& scale) {
    // Comes before the factory so that it is destroyed after it: COM objects must be released
    // before CoUninitialize.
    const ComScope com;
    const auto factory = create<IWICImagingFactory>(CLSID_WICImagingFactory);

    Pictures pictures;
    for (const Image* image : form.all<Image>()) {
        try {
            const Raster stored = decode(*factory.Get(), resourceBytes(image->picture()));
            // The whole box is converted, not just its size, because the rounded width depends on
            // where the box starts.
            const PixelBox box = scale.pixels(image->box());
            pictures.try_emplace(image, stretch(stored, static_cast<std::size_t>(box.width()),
                                                static_cast<std::size_t>(box.height())));
        } catch (const RuntimeError& error) {
            throw RuntimeError{"Picture \"" + std::string{image->picture()} +
                               "\": " + error.what()};
        }
    }
    return pictures;
}

}  // namespace forms::win32
