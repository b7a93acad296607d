# Fails when the committed layout is not Graphviz's layout of the committed story map.
#   cmake -DDOT=<Graphviz's dot> -DMAP=<docs/storymap.dot> -DLAYOUT=<docs/storymap.json> -P layout.cmake
execute_process(COMMAND "${DOT}" -Tjson0 "${MAP}" OUTPUT_VARIABLE laid RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dot failed (${status})")
endif()
file(READ "${LAYOUT}" committed)
if(NOT laid STREQUAL committed)
    message(FATAL_ERROR "${LAYOUT} is not the layout of ${MAP}: run ./kvarbelo.sh map and commit the result")
endif()
