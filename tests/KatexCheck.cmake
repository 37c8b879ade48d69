# The KaTeX check: runs the test programs with the LaTeX collector switched on
# (PLETHIC_LATEX_LOG), then renders every collected text with KaTeX through
# tools/katex/check.js. Fails when node or KaTeX is missing, when nothing was
# collected, or when any text does not parse.
#
# Called as: cmake -DNODE=... -DCHECK_SCRIPT=... -DLOG=... -DTESTS=a;b [-DFILTER=...]
#                 [-DSHARDS=n -DSHARD=i] -P KatexCheck.cmake
# FILTER, when given, is the GoogleTest filter the programs run with; SHARDS and
# SHARD run only the i-th of n GoogleTest shards of it.

if(NOT NODE)
    message(FATAL_ERROR "node was not found when the build was configured; run scripts/install.sh and configure again")
endif()
if(NOT EXISTS "${CHECK_SCRIPT}")
    message(FATAL_ERROR "missing ${CHECK_SCRIPT}")
endif()

file(REMOVE "${LOG}")
set(filter_env)
if(FILTER)
    set(filter_env "GTEST_FILTER=${FILTER}")
endif()
if(SHARDS)
    list(APPEND filter_env "GTEST_TOTAL_SHARDS=${SHARDS}" "GTEST_SHARD_INDEX=${SHARD}")
endif()
foreach(program IN LISTS TESTS)
    # A failing test is reported by its own test entry; here only the texts
    # it wrote count.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "PLETHIC_LATEX_LOG=${LOG}" QT_QPA_PLATFORM=offscreen ${filter_env} "${program}"
        RESULT_VARIABLE status
        OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        message(STATUS "${program} reported failures (exit ${status}); its texts are still checked")
    endif()
endforeach()

execute_process(COMMAND "${NODE}" "${CHECK_SCRIPT}" "${LOG}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "KaTeX could not render every LaTeX text (exit ${status})")
endif()
