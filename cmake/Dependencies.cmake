find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg Network)
find_package(TBB REQUIRED)

pkg_check_modules(GL REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavdevice libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Exiv2 REQUIRED IMPORTED_TARGET exiv2)
pkg_check_modules(Plist REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(Avahi REQUIRED IMPORTED_TARGET avahi-client)
# Its -D_REENTRANT changes nothing today, and would make the compiler refuse the precompiled header.
set_property(TARGET PkgConfig::Avahi PROPERTY INTERFACE_COMPILE_OPTIONS)

# Debian ships OpenCV's CMake files only with all of its modules, and we use a few: OpenCV::core and so on.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
set(opencv_modules core imgproc video)
if(BUILD_TESTING)
    list(APPEND opencv_modules objdetect imgcodecs)
    find_path(GLIMMORA_OPENCV_CASCADES haarcascade_frontalface_alt.xml PATHS /usr/share/opencv4/haarcascades REQUIRED
              DOC "OpenCV's cascades, which mark faces for the trainer and are the benchmark's baseline")
endif()
foreach(module IN LISTS opencv_modules)
    find_library(OPENCV_${module} opencv_${module} REQUIRED)
    add_library(OpenCV::${module} UNKNOWN IMPORTED)
    set_target_properties(OpenCV::${module} PROPERTIES
        IMPORTED_LOCATION ${OPENCV_${module}} INTERFACE_INCLUDE_DIRECTORIES ${OPENCV_INCLUDE_DIR})
endforeach()

find_path(GLIMMORA_PHOTOGRAPHS picosdeeuropa_by_Aitzol_Berasategi.jpg PATHS /usr/share/backgrounds REQUIRED
          DOC "The folder of sample photographs")
