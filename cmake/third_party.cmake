# Header-only libraries from Debian's packages. The cross build sees them through a staging
# folder holding only these, so no Linux system header can leak into a Windows binary.
add_library(orvo_third_party INTERFACE)
target_compile_definitions(orvo_third_party INTERFACE SI_IMPLEMENTATION SI_NO_CONVERSION TOML_HEADER_ONLY=1)
# toml++'s assertions on the text it parses: see the header.
target_compile_options(orvo_third_party INTERFACE "SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/toml_config.h")

if(ORVO_WIN32)
  set(ORVO_STAGED_INCLUDE ${CMAKE_BINARY_DIR}/staged-include)
  file(MAKE_DIRECTORY ${ORVO_STAGED_INCLUDE})
  foreach(entry toml++ flatbuffers SimpleIni.h)
    if(NOT EXISTS ${ORVO_STAGED_INCLUDE}/${entry})
      file(CREATE_LINK /usr/include/${entry} ${ORVO_STAGED_INCLUDE}/${entry} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(orvo_third_party SYSTEM INTERFACE ${ORVO_STAGED_INCLUDE})
endif()

find_program(ORVO_FLATC flatc REQUIRED)

# GoogleTest: Debian's build natively, compiled from its sources for Windows.
if(ORVO_WIN32)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_library(orvo_gtest INTERFACE)
  target_link_libraries(orvo_gtest INTERFACE gtest gmock)
  add_library(orvo_gtest_main INTERFACE)
  target_link_libraries(orvo_gtest_main INTERFACE gtest_main gmock)
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix wine)
else()
  find_package(GTest REQUIRED)
  add_library(orvo_gtest INTERFACE)
  target_link_libraries(orvo_gtest INTERFACE GTest::gtest GTest::gmock)
  add_library(orvo_gtest_main INTERFACE)
  target_link_libraries(orvo_gtest_main INTERFACE GTest::gtest_main GTest::gmock)
endif()
