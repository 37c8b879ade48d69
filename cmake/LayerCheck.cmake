# Include direction of the libraries: a folder may include headers of its own
# layer and of those below it, never of one above. The chain is
#   Common -> Topics -> Online -> App
# and the tests of a layer follow the same rule as its sources (tests/Topics
# includes nothing of Online or App, and so on).
#
# Inside Common the folders form a chain of their own (Source/Common/README.md):
#   ObjectModel -> Context -> Printable -> Expression -> Geometry -> Toolkit ->
#   Graphs -> Document -> Registry
# A source file of Common includes only its own folder and those before it.
# Common's tests may include any of Common's sources (each test program links
# the whole library and checks its classes together), but their own helpers
# keep the order: a test of tests/Common/Printable includes no helper of
# tests/Common/Expression. A source includes no test file. A folder of Common
# left out of the order is named too.
#
# The check reads what the compiler resolved, not the text of the include
# lines: for every unit in compile_commands.json it takes the files the
# compiler opened (Ninja's record, ninja -t deps, or the dependency file that
# the Makefile generator leaves beside each object), reads the include lines of
# each file of the repository among them, resolves each against the unit's
# include paths as the compiler does, and names every include that reached a
# file of a higher layer with its file and line, however it is spelled
# ("../Graphs/MGraph.h", <Common/Graphs/MGraph.h>, a path through "..", a
# comment before it, any file name). A higher file that no include line leads
# to (one named by a macro) is named with the unit that reached it. A source of
# a Common folder before PLETHIC_COMMON_WIDGETS_FROM includes no header of Qt's
# widgets (a file of a folder named QtWidgets), however the module came into
# its include path.
# LayerCheck.cpp is the check.
#
# Used two ways: plethic_add_layer_check(<top folder>), called at the end of the
# top CMakeLists.txt, builds the check and runs it after every other target,
# again whenever a library or program of the build changes, so a break fails
# the build; and the test layer_check runs it on the build folder.

include(${CMAKE_CURRENT_LIST_DIR}/CommonLayers.cmake)
set(PLETHIC_LAYER_CHECK_SOURCE ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cpp)

# Every target of <directory> and the directories below it, into <out>.
function(plethic_targets_below directory out)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        plethic_targets_below("${subdirectory}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The command line of the check on the build folder of this project, into <out>.
# The tool is PLETHIC_LAYER_CHECK_TOOL when set (the fixture's build uses the
# project's), else the target plethic_layer_check.
function(plethic_layer_check_command repository out)
    if(PLETHIC_LAYER_CHECK_TOOL)
        set(tool "${PLETHIC_LAYER_CHECK_TOOL}")
    else()
        set(tool $<TARGET_FILE:plethic_layer_check>)
    endif()
    list(JOIN PLETHIC_COMMON_LAYERS "," order)
    set(command "${tool}" --repository "${repository}" --build "${CMAKE_BINARY_DIR}" --common-order "${order}"
        --widgets-from "${PLETHIC_COMMON_WIDGETS_FROM}")
    if(CMAKE_GENERATOR MATCHES "Ninja")
        list(APPEND command --ninja "${CMAKE_MAKE_PROGRAM}")
    endif()
    set(${out} "${command}" PARENT_SCOPE)
endfunction()

# Builds the check and runs it once every library and program of the build is
# built, and again whenever one of them changes. Call it after every target is
# defined.
function(plethic_add_layer_check repository)
    if(NOT CMAKE_EXPORT_COMPILE_COMMANDS)
        message(FATAL_ERROR "The layer check reads compile_commands.json: set CMAKE_EXPORT_COMPILE_COMMANDS")
    endif()
    plethic_targets_below("${CMAKE_SOURCE_DIR}" targets)
    if(NOT PLETHIC_LAYER_CHECK_TOOL)
        add_executable(plethic_layer_check ${PLETHIC_LAYER_CHECK_SOURCE})
        if(TARGET plethic_settings)
            target_link_libraries(plethic_layer_check PRIVATE plethic_settings)
        endif()
        set(tool_dependency plethic_layer_check)
    endif()
    # A static library is written again whenever one of its objects is, so
    # the built files of the libraries and programs tell when to check again.
    set(built "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$" AND NOT excluded)
            list(APPEND built ${target})
        endif()
    endforeach()
    plethic_layer_check_command("${repository}" command)
    set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${command}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${built} ${tool_dependency} ${CMAKE_BINARY_DIR}/compile_commands.json
        COMMENT "Checking the include direction of the layers"
        VERBATIM)
    add_custom_target(layer_check_includes ALL DEPENDS ${stamp})
endfunction()
