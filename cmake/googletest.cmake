# GoogleTest is built from its sources, so that it suits whichever compiler builds the tests.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "Where GoogleTest's sources lie")
set(INSTALL_GTEST OFF)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
