if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 frees temporaries inside co_await twice. Use a preset, which picks Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -O1 -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror)
add_compile_options(-Wno-missing-field-initializers -pthread)
# std::stable_sort of libstdc++ 12 calls a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
# Fused multiply-adds round differently from machine to machine, and one seed must give one run.
add_compile_options(-ffp-contract=off)
add_link_options(-pthread)
add_compile_definitions(
    FENNICK_DEVELOPMENT=$<BOOL:${FENNICK_DEVELOPMENT}>
    GLM_FORCE_CTOR_INIT
    GLM_ENABLE_EXPERIMENTAL
    $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(FENNICK_SANITIZERS)
    add_compile_options(-fsanitize=${FENNICK_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${FENNICK_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The sloppiness and the timestamp flag are what ccache needs to work with a precompiled header. The base folder
    # lets clones and worktrees of the project share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
