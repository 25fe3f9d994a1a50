# catalogue2cpp applies sky/data/corrections.json only where the data still
# holds what each correction replaces: a correction that finds nothing to put
# right (the data refreshed and fixed upstream, or a vertex mistyped) stops
# it, with the correction named.
#   cmake -DCATALOGUE2CPP=... -DDATA=sky/data -DOUT=folder -P catalogue_corrections.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB data ${DATA}/*.json ${DATA}/simplified.tsv)
file(COPY ${data} DESTINATION ${OUT})
file(READ ${DATA}/corrections.json corrections)

function(run expect_failure pattern)
    execute_process(COMMAND ${CATALOGUE2CPP} ${OUT} ${OUT}/catalogue.cpp RESULT_VARIABLE result ERROR_VARIABLE error)
    if(expect_failure AND result EQUAL 0)
        message(FATAL_ERROR "catalogue2cpp took a correction that finds nothing to correct (${pattern})")
    elseif(NOT expect_failure AND NOT result EQUAL 0)
        message(FATAL_ERROR "catalogue2cpp failed on the data as it is: ${error}")
    elseif(expect_failure AND NOT error MATCHES "${pattern}")
        message(FATAL_ERROR "catalogue2cpp did not name the correction (${pattern}): ${error}")
    endif()
endfunction()

run(FALSE "")
file(READ ${OUT}/catalogue.cpp source)
if(NOT source MATCHES "\"Crucis\"" OR source MATCHES "\"Crux\"\\}")
    message(FATAL_ERROR "The genitive of Crux is not corrected in the catalogue's source")
endif()

string(REPLACE "\"was\": \"Crux\"" "\"was\": \"Crucis\"" stale "${corrections}")
file(WRITE ${OUT}/corrections.json "${stale}")
run(TRUE "gen of Cru")

string(REPLACE "24.7077, 88.3564" "24.7075, 88.6564" stale "${corrections}")
file(WRITE ${OUT}/corrections.json "${stale}")
run(TRUE "no vertex \\[24.7075")
