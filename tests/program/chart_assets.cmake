# Draws the chart, its thumbnail and the icons afresh with chartgen and checks
# that they are byte for byte the committed assets.
# Usage: cmake -DCHARTGEN=... -DASSETS=... -DOUT=... -P chart_assets.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CHARTGEN} ${OUT} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chartgen failed: ${result}")
endif()
file(GLOB drawn RELATIVE ${OUT} ${OUT}/*)
foreach(name IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${ASSETS}/${name} RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "chartgen drew ${name} differently from assets/${name}")
    endif()
endforeach()
list(LENGTH drawn count)
message(STATUS "chartgen drew ${count} files, each byte for byte the committed one")
