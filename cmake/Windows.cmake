# Windows builds, cross-compiled with mingw-w64 (toolchain files cmake/mingw-<arch>.cmake; the libraries come
# from the prefix scripts/windows/libs.sh builds): SDL2 and its libraries from their CMake packages, the game
# as a GUI program with its DLLs beside it, and the simulation tests as one console program run under Wine.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# Named like the Linux build's pkg-config target, so the rest of the build links it the same way.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf
  SDL2_mixer::SDL2_mixer)

# The C++ runtime, libgcc and winpthread go inside each program: only the SDL DLLs travel beside it.
add_link_options(-static)
# The wide-character Windows API; no min and max macros from windows.h.
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

# The data set is made by the generator built for the build machine (scripts/build-windows.sh builds it).
set(VARNHOLLOW_HOST_DATAGEN "" CACHE FILEPATH "varnhollow_datagen built for the build machine")
if(NOT EXISTS "${VARNHOLLOW_HOST_DATAGEN}")
  message(FATAL_ERROR "A Windows build runs the data generator of the build machine: pass "
    "-DVARNHOLLOW_HOST_DATAGEN=<path of a native varnhollow_datagen> (scripts/build-windows.sh does).")
endif()
add_executable(varnhollow_datagen IMPORTED)
set_target_properties(varnhollow_datagen PROPERTIES IMPORTED_LOCATION "${VARNHOLLOW_HOST_DATAGEN}")

function(varnhollow_windows_targets)
  # SDL's Windows entry turns the wide command line into UTF-8 and calls SDL_main, the game's entry, so
  # the plain main of the other platforms stays out.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/main.cpp PROPERTIES HEADER_FILE_ONLY ON)
  get_target_property(libraries Varnhollow LINK_LIBRARIES)
  set_target_properties(Varnhollow PROPERTIES WIN32_EXECUTABLE ON
    LINK_LIBRARIES "SDL2::SDL2main;${libraries}")
  # The program's DLLs beside it, where Windows looks first.
  add_custom_command(TARGET Varnhollow POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:Varnhollow> $<TARGET_FILE_DIR:Varnhollow>
    COMMAND_EXPAND_LISTS)

  if(VARNHOLLOW_TESTS)
    # The tests of the rules and state (no window) and of the platform layer, in one console program.
    # (The mod tests stay out: they move the per-user folder through XDG_DATA_HOME, which Windows lacks.)
    find_package(GTest REQUIRED CONFIG)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/tests/objects/catalogue/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/objects/items/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/objects/company/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/objects/facility/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/objects/persons/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/objects/shop/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/objects/story/*_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/platform/utf8_files_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/platform/local_time_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/core/frame_guard_test.cpp
      ${CMAKE_SOURCE_DIR}/tests/platform/windows/*.cpp)
    include(${CMAKE_SOURCE_DIR}/tests/UnityBuild.cmake)
    varnhollow_skip_unity_tests()
    add_executable(varnhollow_sim_tests ${CMAKE_SOURCE_DIR}/tests/test_main.cpp ${tests})
    target_include_directories(varnhollow_sim_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(varnhollow_sim_tests PRIVATE vh_sim GTest::gtest)
    target_compile_definitions(varnhollow_sim_tests PRIVATE
      VARNHOLLOW_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
      VARNHOLLOW_BUILD_DIR="${CMAKE_BINARY_DIR}")
    # setenv and unsetenv for the tests that pin the time zone.
    target_compile_options(varnhollow_sim_tests PRIVATE
      -include ${CMAKE_SOURCE_DIR}/tests/platform/WindowsTestEnvironment.h)
    add_dependencies(varnhollow_sim_tests gamedata)
  endif()
endfunction()
