# Shared target settings: warnings as errors on our own code, never on third-party code.
function(tessaro_target target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 (the bench preset) warns about std::string's own copies inside the library
  # (GCC bug 105329): kept as a warning, not an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A test executable of one subsystem: one process per build runs all of its cases
# (a Wine start costs seconds, so never one process per case).
#   tessaro_add_test(NAME name SOURCES ... LIBS ... [WINDOWS_SOURCES ...] [LOCK])
# WINDOWS_SOURCES are added only in the Windows build. LOCK marks tests that move the
# cursor, change the foreground window or capture the screen: they never run in parallel.
function(tessaro_add_test)
  cmake_parse_arguments(T "LOCK" "NAME" "SOURCES;WINDOWS_SOURCES;LIBS" ${ARGN})
  set(sources ${T_SOURCES})
  if(WIN32)
    list(APPEND sources ${T_WINDOWS_SOURCES})
  endif()
  add_executable(${T_NAME} ${sources})
  tessaro_target(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300)
  if(T_LOCK)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()

if(TESSARO_TSAN)
  add_compile_options(-fsanitize=thread -g)
  add_link_options(-fsanitize=thread)
elseif(TESSARO_FUZZ)
  # Coverage feedback for libFuzzer in every library; the fuzz targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT WIN32 AND TESSARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
