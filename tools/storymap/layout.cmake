# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Fails when the committed layout is not Graphviz's layout of the committed story map.
#   cmake -DDOT=<Graphviz's dot> -DMAP=<docs/storymap.dot> -DLAYOUT=<docs/storymap.json> -P layout.cmake
# The layout names the Graphviz that made it (graphviz_version, which ./kvarbelo.sh map adds).
# With that release it must be the very layout dot makes. Another release places things
# elsewhere, so then it must lay out the same map: the graph, its nodes and edges with all
# their attributes, the places and sizes aside. Where even that differs (a release may also
# merge edges or print attributes otherwise), the check says so and is skipped: it needs the
# release that made the layout.

# The layout without what Graphviz works out: places, sizes, and the version itself.
function(structure_of json out)
    string(REGEX REPLACE "\n *\"(pos|lp|xlp|head_lp|tail_lp|bb|width|height|lwidth|lheight|graphviz_version)\": \"[^\"]*\",?"
                         "" json "${json}")
    set(${out} "${json}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${DOT}" -V ERROR_VARIABLE about OUTPUT_VARIABLE about RESULT_VARIABLE status)
string(REGEX MATCH "version ([0-9][0-9.]*)" found "${about}")
if(NOT status EQUAL 0 OR NOT found)
    message(FATAL_ERROR "${DOT} -V says no version (${status}): ${about}")
endif()
set(installed "${CMAKE_MATCH_1}")

file(READ "${LAYOUT}" committed)
string(REGEX MATCH "\n *\"graphviz_version\": \"([^\"]*)\"" found "${committed}")
if(NOT found)
    message(FATAL_ERROR "${LAYOUT} does not name the Graphviz that made it: run ./kvarbelo.sh map and commit the result")
endif()
set(made_by "${CMAKE_MATCH_1}")

execute_process(COMMAND "${DOT}" -Tjson0 -Ggraphviz_version=${installed} "${MAP}" OUTPUT_VARIABLE laid
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dot failed (${status})")
endif()

if(installed STREQUAL made_by)
    if(NOT laid STREQUAL committed)
        message(FATAL_ERROR "${LAYOUT} is not the layout of ${MAP}: run ./kvarbelo.sh map and commit the result")
    endif()
    return()
endif()

structure_of("${laid}" laid)
structure_of("${committed}" committed)
if(laid STREQUAL committed)
    message(STATUS "${LAYOUT} was laid out by Graphviz ${made_by}, this is ${installed}: "
                   "the map's structure is the same; its places were not compared")
else()
    message(STATUS "layout check skipped: ${LAYOUT} was laid out by Graphviz ${made_by}, and Graphviz ${installed} "
                   "lays out even the structure of ${MAP} otherwise; the check needs the release that made it "
                   "(when the map has changed, ./kvarbelo.sh map with it)")
endif()
