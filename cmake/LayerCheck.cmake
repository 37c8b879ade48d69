# Include direction of the libraries: a folder may include headers of its own
# layer and of those below it, never of one above. The chain is
#   Common -> Topics -> Online -> App
# and the tests of a layer follow the same rule as its sources.
#
# Inside Common the folders form a chain of their own (Source/Common/README.md):
#   ObjectModel -> Context -> Printable -> Expression -> Geometry -> Toolkit ->
#   Graphs -> Document -> Registry
# A source file of Common includes only its own folder and those before it; a
# break is named with its file and line. Common's tests are not held to it:
# each test program links the whole library and checks its classes together.
#
# Used two ways: included by the build, whose plethic_check_layers(<Source dir>)
# stops configuring on a break, and run as a test,
#   cmake -DREPOSITORY=<top folder> -P LayerCheck.cmake
# so that a break added after configuring fails in the test run too.

# Lists every include of a higher layer under <folder> into <out>.
function(plethic_find_upward_includes folder forbidden out)
    set(found "")
    file(GLOB_RECURSE files LIST_DIRECTORIES false
        "${folder}/*.h" "${folder}/*.cpp" "${folder}/*.inc")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            foreach(layer IN LISTS forbidden)
                if(line MATCHES "\"${layer}/")
                    file(RELATIVE_PATH name "${folder}/.." "${file}")
                    string(STRIP "${line}" line)
                    list(APPEND found "${name}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(PLETHIC_COMMON_LAYERS
    ObjectModel Context Printable Expression Geometry Toolkit Graphs Document Registry)

# The line number of the first line of <file> that reads <line>.
function(plethic_line_number file line out)
    file(READ "${file}" content)
    string(FIND "${content}" "${line}" at)
    set(number 0)
    if(at GREATER_EQUAL 0)
        string(SUBSTRING "${content}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks number)
    endif()
    math(EXPR number "${number} + 1")
    set(${out} ${number} PARENT_SCOPE)
endfunction()

# Lists every include under <common> (Source/Common) of a folder later in
# Common's chain, and every folder missing from the chain, into <out>.
function(plethic_common_breaks common out)
    set(found "")
    file(GLOB folders LIST_DIRECTORIES true RELATIVE "${common}" "${common}/*")
    foreach(folder IN LISTS folders)
        list(FIND PLETHIC_COMMON_LAYERS "${folder}" known)
        if(IS_DIRECTORY "${common}/${folder}" AND known EQUAL -1)
            list(APPEND found "Common/${folder}: a folder missing from Common's layer order")
        endif()
    endforeach()
    set(above ${PLETHIC_COMMON_LAYERS})
    foreach(layer IN LISTS PLETHIC_COMMON_LAYERS)
        list(REMOVE_AT above 0)
        if(NOT above OR NOT IS_DIRECTORY "${common}/${layer}")
            continue()
        endif()
        list(JOIN above "|" higher)
        file(GLOB_RECURSE files LIST_DIRECTORIES false
            "${common}/${layer}/*.h" "${common}/${layer}/*.cpp" "${common}/${layer}/*.inc")
        foreach(file IN LISTS files)
            file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"Common/(${higher})/")
            foreach(line IN LISTS lines)
                plethic_line_number("${file}" "${line}" number)
                file(RELATIVE_PATH name "${common}/.." "${file}")
                string(STRIP "${line}" line)
                list(APPEND found "${name}:${number}: ${line}")
            endforeach()
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Checks the Source tree (and the tests beside it when <tests> is given).
function(plethic_layer_breaks source tests out)
    set(breaks "")
    foreach(root IN ITEMS "${source}" "${tests}")
        if(root STREQUAL "" OR NOT IS_DIRECTORY "${root}")
            continue()
        endif()
        plethic_find_upward_includes("${root}/Common" "Topics;Online;App" common)
        plethic_find_upward_includes("${root}/Topics" "Online;App" topics)
        plethic_find_upward_includes("${root}/Online" "App" online)
        list(APPEND breaks ${common} ${topics} ${online})
    endforeach()
    if(IS_DIRECTORY "${source}/Common")
        plethic_common_breaks("${source}/Common" inside)
        list(APPEND breaks ${inside})
    endif()
    set(${out} "${breaks}" PARENT_SCOPE)
endfunction()

function(plethic_check_layers source)
    plethic_layer_breaks("${source}" "" breaks)
    if(breaks)
        list(JOIN breaks "\n  " text)
        message(FATAL_ERROR "Includes of a higher layer:\n  ${text}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED REPOSITORY)
    plethic_layer_breaks("${REPOSITORY}/Source" "${REPOSITORY}/tests" breaks)
    if(breaks)
        list(JOIN breaks "\n  " text)
        message(FATAL_ERROR "Includes of a higher layer:\n  ${text}")
    endif()
    message(STATUS "Layers: no include of a higher layer")
endif()
