# Resource trees are compiled in from their folders: the .qrc files are written
# at configure time from the files on disk, so adding a QML file or an image
# needs no hand-edited list.

# veldo_write_qrc(<qrc file> <base dir> <file>...)
# Writes a .qrc whose aliases are the paths of the files relative to <base dir>.
function(veldo_write_qrc qrc base)
    set(body "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(f IN LISTS ARGN)
        file(RELATIVE_PATH alias "${base}" "${f}")
        string(APPEND body "  <file alias=\"${alias}\">${f}</file>\n")
    endforeach()
    string(APPEND body "</qresource>\n</RCC>\n")
    # Only touch the file when it changes, so rcc does not run on every configure.
    if(EXISTS "${qrc}")
        file(READ "${qrc}" old)
        if(old STREQUAL body)
            return()
        endif()
    endif()
    file(WRITE "${qrc}" "${body}")
endfunction()

# veldo_add_resource_tree(<target> <dir> <glob>...)
# An OBJECT library holding every file of <dir> matching the globs, at
# qrc:/<path relative to dir>. An object library, because a static archive
# would let the linker drop the resource initialisers nobody references.
function(veldo_add_resource_tree target dir)
    set(files)
    foreach(g IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/${g}")
        list(APPEND files ${found})
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc")
    veldo_write_qrc("${qrc}" "${dir}" ${files})
    qt5_add_resources(rcc_sources "${qrc}" OPTIONS -name ${target})
    add_library(${target} OBJECT ${rcc_sources})
    target_link_libraries(${target} PRIVATE Qt5::Core)
    set_property(GLOBAL APPEND PROPERTY VELDO_RESOURCE_TARGETS ${target})
endfunction()

# veldo_link_app(<target>)
# Links everything the program is made of: the native libraries, the QML
# modules they register and the compiled-in resource trees. The app, the tests,
# the tools and the benchmarks all go through here so they see the same program.
function(veldo_link_app target)
    foreach(lib veldo_host veldo_jsonmodel veldo_analytics)
        if(TARGET ${lib})
            target_link_libraries(${target} PRIVATE ${lib})
        endif()
    endforeach()
    # Objects whose only purpose is a static initialiser (QML module
    # registration) must be linked as objects, not pulled from an archive.
    get_property(startup GLOBAL PROPERTY VELDO_STARTUP_OBJECTS)
    foreach(obj IN LISTS startup)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${obj}>)
        target_link_libraries(${target} PRIVATE ${obj})
    endforeach()
    get_property(trees GLOBAL PROPERTY VELDO_RESOURCE_TARGETS)
    foreach(tree IN LISTS trees)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${tree}>)
    endforeach()
    target_link_libraries(${target} PRIVATE
        Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Qml Qt5::Quick
        Qt5::QuickControls2 Qt5::Svg Qt5::Multimedia Qt5::WebSockets
        Qt5::Concurrent Qt5::WebView Qt5::Sql)
endfunction()
