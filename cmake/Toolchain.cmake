option(GLIMMORA_WERROR "Treat warnings as errors" "$ENV{CI}")
set(GLIMMORA_SANITIZERS "" CACHE STRING "The list for -fsanitize=")
option(GLIMMORA_LIBFUZZER "Make the fuzz targets libFuzzer programs; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Position independence is set here for everything, so that one precompiled header serves all targets.
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual)
# Once it optimises, GCC 12 reports these inside the standard library's and Qt's own inline code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-free-nonheap-object)
endif()
add_compile_definitions(QT_NO_KEYWORDS QT_NO_DEBUG)
# A file names itself, as in the message of a failed check, from the project's folder, so that an object which the
# cache below shares between checkouts names the file of the checkout that builds it.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(-Wl,--as-needed)

if(GLIMMORA_WERROR)
    add_compile_options(-Werror)
endif()
if(GLIMMORA_SANITIZERS)
    add_compile_options(-fsanitize=${GLIMMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${GLIMMORA_SANITIZERS})
endif()
# The fuzzer follows the branches of every library that a target links, not only those of the target's own files.
if(GLIMMORA_LIBFUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "libFuzzer needs clang: configure with the fuzz preset")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# The asset builders start no thread of their own, and ThreadSanitizer cannot follow those of Qt's painter.
if(GLIMMORA_SANITIZERS STREQUAL "thread")
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "env TSAN_OPTIONS=report_bugs=0")
endif()

# mold 1.10 starts the range that turns read-only after relocation at the thread-local section, which can then lie
# on a page that no segment maps, and the loader refuses the program ("cannot apply additional memory protection").
# With every segment on a page of its own, that range starts where the writable segment does.
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Paths are made relative, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
