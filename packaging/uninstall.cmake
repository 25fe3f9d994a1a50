# Removes the files that the last `cmake --install` of this build put in
# place, as listed in its install_manifest.txt (or in MANIFEST). Run from the
# build folder.
set(manifest install_manifest.txt)
if(MANIFEST)
    set(manifest ${MANIFEST})
endif()
if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "Nothing to remove: this build has not been installed (no install_manifest.txt)")
endif()
file(STRINGS ${manifest} installed)
foreach(path IN LISTS installed)
    if(EXISTS ${path} OR IS_SYMLINK ${path})
        file(REMOVE ${path})
        message(STATUS "Removed ${path}")
    endif()
endforeach()
