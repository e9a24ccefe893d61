# Compiler settings and the libraries that the game, the tools and the tests share.

option(PELVORN_SANITIZE "Build with the address, undefined-behaviour and leak sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The rules are sums of small doubles: a fused multiply-add would end some timers an update early.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)

if(PELVORN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(VorbisFile REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

include(GoogleTest)

# pelvorn_test(NAME SOURCES... LIBRARIES... [WITHOUT_LEAK_CHECK FILTER]): one GoogleTest program, each of its cases a
# CTest test. With the sanitizers, the cases that the GoogleTest filter FILTER names, and the programs they start, run
# without the leak checker.
function(pelvorn_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "WITHOUT_LEAK_CHECK" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
    target_compile_options(${name} PRIVATE -O0) # Optimising the test macros takes longer than it saves.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    if(PELVORN_SANITIZE AND arg_WITHOUT_LEAK_CHECK)
        gtest_discover_tests(${name} ${discovery} TEST_FILTER "-${arg_WITHOUT_LEAK_CHECK}")
        gtest_discover_tests(${name} ${discovery} TEST_FILTER "${arg_WITHOUT_LEAK_CHECK}"
            PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
    else()
        gtest_discover_tests(${name} ${discovery})
    endif()
endfunction()
