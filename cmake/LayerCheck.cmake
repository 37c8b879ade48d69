# Include direction of the libraries: a folder may include headers of its own
# layer and of those below it, never of one above. The chain is
#   Common -> Topics -> Online -> App
# and the tests of a layer follow the same rule as its sources.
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
