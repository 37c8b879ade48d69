# A folder's sources are the files in it: the build collects the .cpp and .ui
# files of a folder rather than a list naming them, so a file put into such a
# folder (a topic, a test, a group of the expression engine) is compiled by the
# next build, and nothing else of the build changes. Every build looks at the
# folders again (CONFIGURE_DEPENDS) and configures anew when a file came or went.
#
# plethic_folder_sources(<out> <folder>...): into <out>, the .cpp and .ui files
# directly in each <folder>, a path relative to the current source folder or
# absolute, which may hold wildcards (`*` is each folder below the current
# one). Files of the folders below a <folder> are not taken.
function(plethic_folder_sources out)
    set(patterns "")
    foreach(folder IN LISTS ARGN)
        get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND patterns "${folder}/*.cpp" "${folder}/*.ui")
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
