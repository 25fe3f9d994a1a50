# Every text the sources give tr() or translate() has its translation: the
# language's file brought up to date with the sources in a copy, then made
# into a .qm file, must leave nothing unfinished or untranslated.
# Run as: cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE=... -DTS=... -DWORK=... -P translations_current.cmake
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
file(COPY_FILE ${TS} ${WORK}/${name})
execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${SOURCE}/main ${SOURCE}/state ${SOURCE}/print
            ${SOURCE}/controls ${SOURCE}/sky ${SOURCE}/chart -ts ${WORK}/${name}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
execute_process(COMMAND ${LRELEASE} ${WORK}/${name} -qm ${WORK}/${name}.qm OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT said MATCHES " finished and 0 unfinished" OR said MATCHES "[Ii]gnored")
    file(STRINGS ${WORK}/${name} lines)
    set(missing "")
    set(previous "")
    foreach(line IN LISTS lines)
        if(line MATCHES "type=\"unfinished\"")
            string(APPEND missing "\n  ${previous}")
        endif()
        set(previous "${line}")
    endforeach()
    message(FATAL_ERROR "${name} lacks translations of texts in the sources:${missing}\n${said}")
endif()
