/*
 * Prepares the process for pixel comparisons and runs the tests. DPI awareness comes first,
 * because Windows tells an unaware process 96 DPI whatever the screen has.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/window/screenshot.h"

int main(int argc, char** argv) {
    // Like the game, so that both count the same pixels.
    SetProcessDPIAware();
    // Without this variable any DPI will do; with it, a mismatch ends the run before the first
    // test.
    const char* expected = std::getenv("EXPECTED_DPI");
    if (expected != nullptr && expected != std::to_string(screenDpi())) {
        std::cerr << "The screen has " << screenDpi() << " DPI, not " << expected << ".\n";
        return EXIT_FAILURE;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
