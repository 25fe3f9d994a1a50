# Installs the build into a fresh prefix, checks the installed tree, then
# removes it again as the uninstall target does. The install runs as the
# component of every install rule, so that its manifest is its own
# (install_manifest_Unspecified.txt): install_manifest.txt, which lists what
# the user installed from this build, must come out as it was.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
set(user_manifest ${BUILD_DIR}/install_manifest.txt)
set(user_manifest_before "")
if(EXISTS ${user_manifest})
    file(READ ${user_manifest} user_manifest_before)
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component Unspecified
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(id org.quorvel.quorvel800x600)
set(expected
    bin/quorvel800x600
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/man/man1/quorvel800x600.1.gz
    share/doc/quorvel/copyright
    share/doc/quorvel/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(LENGTH installed count)
list(LENGTH expected expectedCount)
if(NOT count EQUAL expectedCount)
    message(FATAL_ERROR "installed ${count} files, expected ${expectedCount}: ${installed}")
endif()
execute_process(COMMAND test -x ${PREFIX}/bin/quorvel800x600 RESULT_VARIABLE executable)
if(NOT executable EQUAL 0)
    message(FATAL_ERROR "bin/quorvel800x600 is not executable")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=install_manifest_Unspecified.txt
                        -P ${CMAKE_CURRENT_LIST_DIR}/../../packaging/uninstall.cmake
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB_RECURSE left LIST_DIRECTORIES false ${PREFIX}/*)
if(NOT result EQUAL 0 OR left)
    message(FATAL_ERROR "uninstall left: ${left}")
endif()
file(REMOVE_RECURSE ${PREFIX})

set(user_manifest_after "")
if(EXISTS ${user_manifest})
    file(READ ${user_manifest} user_manifest_after)
endif()
if(NOT user_manifest_after STREQUAL user_manifest_before)
    message(FATAL_ERROR "the check's install changed ${user_manifest}, which uninstall reads")
endif()
message(STATUS "installed tree checked: ${count} files, all removed again")
