/*
 * Starts a program that is bound to fail and checks how it ends: one message box that names the
 * failing part, then exit code 1. Both tests hand an executable to one helper. The first uses a
 * small program whose timer procedure fails, the second a copy of the game with a spoilt picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/window/program.h"
#include "tests/window/wait.h"

namespace {

// With the box up, no visible form may be left. Closing the box must then end the program with
// code 1.
void expectOneMessageThenFailure(const std::filesystem::path& file, std::wstring_view naming) {
    const Program program{file};
    HWND box = program.awaitWindow(L"#32770");  // The class of message boxes.
    EXPECT_EQ(program.findWindow(L"Form"), nullptr);

    std::wstring message;
    // The message is in the box's child controls, not in its own caption, so their texts are
    // joined and searched together.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        message += textOf(child);
    }
    EXPECT_NE(message.find(naming), std::wstring::npos) << testing::PrintToString(message);

    PostMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.awaitExitCode(), 1U);
}

TEST(Failure, InAProcedureEndsTheProgram) {
    expectOneMessageThenFailure(besideTests(L"failing_form.exe"), L"Move");
}

TEST(Failure, OfAPictureEndsTheProgram) {
    std::stringstream intact;
    intact << std::ifstream{besideTests(L"melovir.exe"), std::ios::binary}.rdbuf();
    std::string bytes = intact.str();
    // The icon's PNG lies first among the resources; the last is one of the form's pictures.
    const std::size_t lastPng = bytes.rfind("\x89PNG");
    ASSERT_NE(lastPng, std::string::npos);
    // The 4 skips the letters "IDAT", so the damage starts in the compressed data and the chunk is
    // still recognised.
    const std::size_t compressedPixels = bytes.find("IDAT", lastPng) + 4;
    // 64 bytes replace 64, so the file keeps its size and its offsets.
    bytes.replace(compressedPixels, 64, 64, '\xFF');

    const std::filesystem::path damaged = besideTests(L"damaged.exe");
    std::ofstream{damaged, std::ios::binary} << bytes;
    expectOneMessageThenFailure(damaged, L"Picture");
    // The helper's Program has been destroyed by now and its process is gone, so Windows lets the
    // file be deleted.
    std::filesystem::remove(damaged);
}

}  // namespace
