# The figures command writes its figures into the ratings of a game record: a copy of
# Klondike's record in a folder of its own gets "won played" as the last two numbers of
# its ratings line, and nothing else of the file changes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${RECORD} before)
file(WRITE ${WORK}/000-klondike.txt "${before}")
execute_process(COMMAND ${TABLE} figures Klondike --deals 2 --most 2 --write ${WORK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kel-table figures failed: ${out}")
endif()
if(NOT out MATCHES "000 won ([0-9]) played 2 time [0-9.]+s Klondike\n")
  message(FATAL_ERROR "no figure line: ${out}")
endif()
set(won ${CMAKE_MATCH_1})
file(READ ${WORK}/000-klondike.txt after)
string(REGEX REPLACE "ratings: ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)[^\n]*" "ratings: \\1 \\2 \\3 \\4 ${won} 2" expected "${before}")
if(NOT after STREQUAL expected)
  message(FATAL_ERROR "the record reads\n${after}\nnot\n${expected}")
endif()

# --unmeasured keeps a figure already measured, whichever player measured it: a record
# that carries one is neither played nor rewritten, one without figures is played.
function(expect_unmeasured record pattern want why)
  file(WRITE ${WORK}/000-klondike.txt "${record}")
  execute_process(COMMAND ${TABLE} figures Klondike --deals 2 --most 2 --write ${WORK} --unmeasured
    RESULT_VARIABLE code OUTPUT_VARIABLE out)
  file(READ ${WORK}/000-klondike.txt got)
  if(NOT code EQUAL 0 OR NOT out MATCHES "${pattern}" OR NOT got STREQUAL want)
    message(FATAL_ERROR "${why}: ${out}\n${got}")
  endif()
endfunction()
expect_unmeasured("${after}" "total games 0 " "${after}" "a measured record was played again")
string(REGEX REPLACE "ratings: ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)[^\n]*" "ratings: \\1 \\2 \\3 \\4" bare "${before}")
expect_unmeasured("${bare}" "000 won [0-2] played 2 " "${expected}" "a record without figures was not measured")
# Without --write there is no record to read: refused before anything is played.
execute_process(COMMAND ${TABLE} figures Klondike --unmeasured
  RESULT_VARIABLE code ERROR_VARIABLE complaint)
if(code EQUAL 0 OR NOT complaint MATCHES "--unmeasured takes --write FOLDER")
  message(FATAL_ERROR "--unmeasured without --write was not refused: ${complaint}")
endif()
