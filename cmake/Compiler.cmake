set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Optimisation is chosen for each target below, not by the build type.
set(CMAKE_CXX_FLAGS_RELEASE "")
set(ZUBBO_PLATFORM_OPTIMISATION -O2)
set(ZUBBO_GAME_OPTIMISATION -O2)
if(ZUBBO_QUICK_BUILD)
    set(ZUBBO_GAME_OPTIMISATION -O0)
elseif(ZUBBO_SANITIZE OR ZUBBO_FUZZ)
    set(ZUBBO_PLATFORM_OPTIMISATION -O1)
    set(ZUBBO_GAME_OPTIMISATION -Og)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

add_library(zubbo_options INTERFACE)
target_include_directories(zubbo_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(zubbo_options INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_definitions(zubbo_options INTERFACE ZUBBO_DEVELOPMENT_BUILD)
endif()
# g++ 12 reports -Wrestrict, -Wstringop-overflow and -Wmaybe-uninitialized inside the standard library's strings and optionals.
# -Wmismatched-tags is on in clang's -Wall but not in g++'s: turned on for both, so that the g++ builds keep the fuzz
# build (clang's) compiling.
target_compile_options(zubbo_options INTERFACE -g1 -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    -Wmismatched-tags
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized>)

find_program(MOLD mold)
if(MOLD)
    target_link_options(zubbo_options INTERFACE -fuse-ld=mold)
endif()

if(ZUBBO_SANITIZE)
    target_compile_options(zubbo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(zubbo_options INTERFACE -fsanitize=address,undefined)
endif()

if(ZUBBO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with CMAKE_CXX_COMPILER=clang++")
    endif()
    # Everything is instrumented for coverage; only the targets link the fuzzer's own main().
    target_compile_options(zubbo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zubbo_options INTERFACE -fsanitize=address,undefined)
endif()

set(ZUBBO_PRECOMPILED <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

function(zubbo_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A target that only holds a precompiled header, with any further headers given, and its optimisation level.
function(zubbo_precompiled target optimisation)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PUBLIC zubbo_options)
    target_compile_options(${target} PUBLIC ${optimisation})
    target_precompile_headers(${target} PRIVATE ${ZUBBO_PRECOMPILED} ${ARGN})
endfunction()

function(zubbo_compile_like target precompiled)
    target_link_libraries(${target} PRIVATE ${precompiled})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()
