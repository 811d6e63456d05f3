# Cross-builds for Windows. MINGW_CPU is i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_CPU})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_CPU)

set(CMAKE_CXX_COMPILER ${MINGW_CPU}-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER ${MINGW_CPU}-w64-mingw32-gcc-posix)
set(CMAKE_RC_COMPILER ${MINGW_CPU}-w64-mingw32-windres)

# A program must need nothing that Windows does not have.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
