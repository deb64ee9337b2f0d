# The figures command writes its figures into the ratings of a game record: a copy of
# Klondike's record in a folder of its own gets "won played" as the last two numbers of
# its ratings line and the chance word of their band, and nothing else of the file changes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${RECORD} before)
file(WRITE ${WORK}/000-klondike.txt "${before}")
execute_process(COMMAND ${TABLE} figures Klondike --deals 2 --jobs 2 --write ${WORK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kel-table figures failed: ${out}")
endif()
if(NOT out MATCHES "000 won ([0-9]) played 2 cpu [0-9.]+s Klondike\n")
  message(FATAL_ERROR "no figure line: ${out}")
endif()
set(won ${CMAKE_MATCH_1})
file(READ ${WORK}/000-klondike.txt after)
# The chance word follows the figure by the bands: 2 of 2 is very high (0), 1 of 2 high
# (1), none very low (4).
if(won EQUAL 2)
  set(band 0)
elseif(won EQUAL 1)
  set(band 1)
else()
  set(band 4)
endif()
string(REGEX REPLACE "ratings: ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)[^\n]*" "ratings: \\1 \\2 \\3 ${band} ${won} 2" expected "${before}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "the record reads\n${after}\nnot\n${expected}")
endif()

