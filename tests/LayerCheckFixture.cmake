# Builds the layer check's fixture (tests/data/layers) with each generator
# named in GENERATORS and checks that the build fails naming exactly the
# breaks listed in the fixture's expected.txt, one a line.
#   cmake -DFIXTURE=<dir> -DWORK=<dir> -DSCRIPT=<LayerCheck.cmake>
#         -DTOOL=<plethic_layer_check> -DGENERATORS=<list> [-DNINJA=<program>]
#         -P LayerCheckFixture.cmake
file(STRINGS "${FIXTURE}/expected.txt" expected)
list(SORT expected)
foreach(generator IN LISTS GENERATORS)
    string(MAKE_C_IDENTIFIER "${generator}" name)
    set(dir "${WORK}/${name}")
    file(REMOVE_RECURSE "${dir}")
    set(options "")
    if(generator STREQUAL "Ninja" AND NINJA)
        list(APPEND options "-DCMAKE_MAKE_PROGRAM=${NINJA}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${FIXTURE}" -B "${dir}" -G "${generator}"
            "-DPLETHIC_LAYER_CHECK_SCRIPT=${SCRIPT}" "-DPLETHIC_LAYER_CHECK_TOOL=${TOOL}" ${options}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${generator}: configuring the fixture failed:\n${output}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${dir}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "${generator}: the fixture built without a break named:\n${output}")
    endif()
    string(REGEX MATCHALL "\n  (Source|tests)/[^\n]*" lines "\n${output}")
    set(named "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(APPEND named "${line}")
    endforeach()
    list(SORT named)
    if(NOT named STREQUAL expected)
        list(JOIN expected "\n  " expected_text)
        list(JOIN named "\n  " named_text)
        message(FATAL_ERROR "${generator}: the check named\n  ${named_text}\nin place of\n  ${expected_text}\n"
            "Build output:\n${output}")
    endif()
    list(LENGTH named count)
    message(STATUS "${generator}: the fixture's ${count} breaks named")
endforeach()
