# Where the build puts the resources; the program finds them relative to its executable.
set(GLIMMORA_BUNDLE ${PROJECT_BINARY_DIR}/share/glimmora)

# Parsing Qt's headers is most of the work of compiling a small file, so it is done once.
set(GLIMMORA_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QFont> <QImage> <QRectF> <QString> <QStringList> <QTransform> <QUrl> <QVariant>)

function(glimmora_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Gui)
    target_precompile_headers(${name} PRIVATE ${GLIMMORA_COMMON_HEADERS} ${ARGN})
endfunction()

# The sources of the current folder, less those of subfolders that are targets of their own.
function(glimmora_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE nested */CMakeLists.txt)
    list(REMOVE_ITEM nested ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# glimmora_library(NAME [PLAIN] [USES library...] [LINKS dependency...])
#
# Makes a library of the current folder. USES names our own libraries, which must stand earlier in src/CMakeLists.txt;
# the folder may include only these and what they use. LINKS names other people's. A PLAIN library crunches pixels:
# it has no Qt and is optimised in every kind of build.
function(glimmora_library name)
    cmake_parse_arguments(arg "PLAIN" "" "USES;LINKS" ${ARGN})
    glimmora_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} Threads::Threads PRIVATE ${arg_LINKS})
    if(arg_PLAIN)
        set(optimisation -O3)
        if(GLIMMORA_SANITIZERS)
            set(optimisation -O1)
        endif()
        target_compile_options(${name} PRIVATE ${optimisation} -ffp-contract=off)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Gui)
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(visible ${folder})
    foreach(used IN LISTS arg_USES)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${folder} uses ${used}, which does not stand above it in src/CMakeLists.txt")
        endif()
        get_target_property(inherited ${used} GLIMMORA_VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES GLIMMORA_VISIBLE_FOLDERS "${visible}")
    list(JOIN visible " " line)
    set_property(GLOBAL APPEND_STRING PROPERTY GLIMMORA_LAYERS "${line}\n")
endfunction()

# Adds those of the folders that hold a CMakeLists.txt, in the order given.
function(glimmora_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB list_file CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(list_file)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Fails the build when a folder includes one that it does not use.
function(glimmora_check_layers)
    get_property(layers GLOBAL PROPERTY GLIMMORA_LAYERS)
    file(CONFIGURE OUTPUT layers.txt CONTENT "${layers}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp src/*.h)
    set(script ${PROJECT_SOURCE_DIR}/tools/check_layers.py)
    add_custom_command(OUTPUT layers.checked
        COMMAND python3 ${script} ${PROJECT_SOURCE_DIR}/src layers.txt
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${script} ${PROJECT_BINARY_DIR}/layers.txt ${sources}
        COMMENT "Checking the direction of includes")
    add_custom_target(layers ALL DEPENDS layers.checked)
endfunction()
