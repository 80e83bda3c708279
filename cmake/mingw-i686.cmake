# Cross-compiling for i686 Windows with Debian's mingw-w64 (the posix thread model, for std::mutex and std::thread).
# WIN_PREFIX is the folder the Windows builds of SDL2 and its libraries were installed into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VARNHOLLOW_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${VARNHOLLOW_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARNHOLLOW_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VARNHOLLOW_MINGW_TRIPLE}-windres)
# Floating point on SSE2, as on 64 bits: the x87 unit's wider registers would give the same rules other
# money sums, wear figures and path orders than the 64-bit program (and other saves).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
if(NOT WIN_PREFIX)
  set(WIN_PREFIX $ENV{WIN_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${VARNHOLLOW_MINGW_TRIPLE} ${WIN_PREFIX})
set(CMAKE_PREFIX_PATH ${WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees only the Windows libraries.
set(ENV{PKG_CONFIG_LIBDIR} ${WIN_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# try_compile projects get the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WIN_PREFIX)
