# Builds the link check's fixture (tests/data/links) with each generator named
# in GENERATORS, going on past failures, and checks that the fixture's program
# linked and that the one failure is the check of the middle library, which
# names the function it takes from the library above it.
#   cmake -DFIXTURE=<dir> -DWORK=<dir> -DSCRIPT=<LinkCheck.cmake>
#         -DGENERATORS=<list> [-DNINJA=<program>] -P LinkCheckFixture.cmake
foreach(generator IN LISTS GENERATORS)
    string(MAKE_C_IDENTIFIER "${generator}" name)
    set(dir "${WORK}/${name}")
    file(REMOVE_RECURSE "${dir}")
    set(options "")
    set(keep_going -k)
    if(generator STREQUAL "Ninja")
        set(keep_going -k 0)
        if(NINJA)
            list(APPEND options "-DCMAKE_MAKE_PROGRAM=${NINJA}")
        endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${FIXTURE}" -B "${dir}" -G "${generator}"
            "-DPLETHIC_LINK_CHECK_SCRIPT=${SCRIPT}" ${options}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${generator}: configuring the fixture failed:\n${output}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${dir}" -- ${keep_going}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "${generator}: the fixture built without the upward reference named:\n${output}")
    endif()
    string(REGEX MATCHALL "undefined reference to `[^']*'" named "${output}")
    list(REMOVE_DUPLICATES named)
    if(NOT named STREQUAL "undefined reference to `topValue()'" OR NOT output MATCHES "Middle\\.cpp")
        message(FATAL_ERROR "${generator}: the check named [${named}] in place of topValue() from Middle.cpp\n"
            "Build output:\n${output}")
    endif()
    foreach(target fixture_program fixture_low_link_check fixture_top_link_check)
        if(NOT EXISTS "${dir}/${target}")
            message(FATAL_ERROR "${generator}: ${target} did not link:\n${output}")
        endif()
    endforeach()
    if(EXISTS "${dir}/fixture_middle_link_check")
        message(FATAL_ERROR "${generator}: the middle library's check linked:\n${output}")
    endif()
    message(STATUS "${generator}: the upward reference named, the rest linked")
endforeach()
