# The system layout of an install (`cmake --install`, the package): the programs and their
# private files in a program folder of their own, launchers in bin, the desktop's files in share.
# The programs find their files through their own folder, so the folder may be anywhere.
include(GNUInstallDirs)

set(PALVIK_PACKAGE_NAME "palvik" CACHE STRING "The name of the package")
# lib, not the multiarch lib/<triplet>: a private folder, as Debian's own programs have.
set(PALVIK_PROGRAM_DIR "lib/${PALVIK_PACKAGE_NAME}" CACHE STRING
    "The program folder, relative to the install prefix")

# palvik_install_program(TARGET [LAUNCHER name]): the program into the program folder and, given
# a launcher name, a link to it of that name in bin. One call per program.
function(palvik_install_program target)
    cmake_parse_arguments(P "" "LAUNCHER" "" ${ARGN})
    install(TARGETS ${target} RUNTIME DESTINATION ${PALVIK_PROGRAM_DIR})
    if(P_LAUNCHER)
        # A relative link: it points into the same tree wherever the tree is unpacked.
        file(RELATIVE_PATH to "/${CMAKE_INSTALL_BINDIR}" "/${PALVIK_PROGRAM_DIR}/${target}")
        set(link "${CMAKE_BINARY_DIR}/launchers/${P_LAUNCHER}")
        file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/launchers")
        file(CREATE_LINK "${to}" "${link}" SYMBOLIC)
        install(FILES "${link}" DESTINATION ${CMAKE_INSTALL_BINDIR})
        set_property(GLOBAL APPEND PROPERTY PALVIK_LAUNCHERS ${P_LAUNCHER})
    endif()
endfunction()

# palvik_install_private(FILES... [SUBFOLDER dir]): files the programs read from their folder.
function(palvik_install_private)
    cmake_parse_arguments(P "" "SUBFOLDER" "FILES" ${ARGN})
    set(dest "${PALVIK_PROGRAM_DIR}")
    if(P_SUBFOLDER)
        string(APPEND dest "/${P_SUBFOLDER}")
    endif()
    install(FILES ${P_FILES} DESTINATION "${dest}")
endfunction()
