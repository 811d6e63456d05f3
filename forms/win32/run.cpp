#include "forms/win32/run.h"

#include <cstdlib>
#include <exception>

#include "forms/win32/form_window.h"

namespace forms::win32 {
namespace {

void showError(const std::wstring& programName, std::string_view whatFailed) {
    // The closed window has asked to quit, and that would dismiss the box unread.
    MSG leftOver{};
    PeekMessageW(&leftOver, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);

    const std::wstring text =
        L"Произошла ошибка, и программа будет закрыта.\n\n" + wide(whatFailed);
    MessageBoxW(nullptr, text.c_str(), programName.c_str(), MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

int run(Form& form, const std::wstring& programName) {
    try {
        FormWindow{form}.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        showError(programName, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace forms::win32
