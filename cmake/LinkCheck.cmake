# Link direction of the static libraries: no library refers to a symbol that
# only a library above it defines. An ordinary link does not hold that: the
# linker reads the archives in order and pulls in only the objects a program
# needs, so a lower object that calls into a higher library links whenever the
# program happens to have pulled in the higher object already, and fails in a
# program that has not.
#
# plethic_add_link_check(<library>...), the libraries of one chain lowest
# first, each linking the one before it, adds for each library a program
# <library>_link_check, built with every build: every object of the library
# (--whole-archive), then what the library itself links and nothing above it.
# A symbol that the library's objects need and only a higher library defines
# stays unresolved, so the build fails with the linker naming the symbol and
# the object that refers to it.

set(PLETHIC_LINK_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/LinkCheckMain.cpp)

function(plethic_add_link_check)
    foreach(library IN LISTS ARGN)
        set(check ${library}_link_check)
        add_executable(${check} ${PLETHIC_LINK_CHECK_MAIN})
        set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        # The library's archive whole, then the library as a target, which brings
        # the libraries below it and its own dependencies; its archive, read a
        # second time, adds nothing.
        target_link_libraries(${check} PRIVATE
            -Wl,--whole-archive $<TARGET_FILE:${library}> -Wl,--no-whole-archive ${library})
        # Nobody runs or debugs the program: it is kept small.
        target_link_options(${check} PRIVATE -Wl,--strip-all)
    endforeach()
endfunction()
