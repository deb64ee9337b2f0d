# The resource library KEL.RGF: one Qt binary resource file (rcc --binary) in the
# program folder, holding every generated sound, bitmap, cursor and raw-data picture.
#
# A tool folder that makes resources includes this file and hands them over:
#
#   include(${PROJECT_SOURCE_DIR}/cmake/KelResources.cmake)
#   kel_add_resources(TYPE WAVE TARGET kel_sounds FILES ${wavs})
#
# TYPE is the resource type ("WAVE", "BITMAP", "CURSOR", "RCDATA"); each file is
# stored as TYPE/<file name without its last extension>, so "Won.wav" becomes
# "WAVE/Won". TARGET is the custom target that makes the files (optional for files
# that are in the source tree). The program looks resources up by type and name
# regardless of letter case.
#
# The library itself is assembled once, after every folder has been read (a deferred
# call at the end of the top directory), so the order of the tool folders does not
# matter. Its target is kel_resource_library, built by default.
include_guard(GLOBAL)

function(kel_add_resources)
  cmake_parse_arguments(ARG "" "TYPE;TARGET" "FILES" ${ARGN})
  if(NOT ARG_TYPE OR NOT ARG_FILES)
    message(FATAL_ERROR "kel_add_resources needs TYPE and FILES")
  endif()
  string(TOUPPER "${ARG_TYPE}" type)
  foreach(f ${ARG_FILES})
    get_filename_component(name "${f}" NAME_WLE)
    get_filename_component(path "${f}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY KEL_RESOURCE_ALIASES "${type}/${name}")
    set_property(GLOBAL APPEND PROPERTY KEL_RESOURCE_FILES "${path}")
  endforeach()
  if(ARG_TARGET)
    set_property(GLOBAL APPEND PROPERTY KEL_RESOURCE_TARGETS ${ARG_TARGET})
  endif()
endfunction()

# kel_rcc_library(output qrc aliases files): writes a .qrc naming each file by
# its alias and compiles it into a binary resource file. Also used by the tests for
# their small fixture library.
function(kel_rcc_library output qrc aliases files)
  set(body "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  list(LENGTH aliases count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      list(GET aliases ${i} alias)
      list(GET files ${i} file)
      string(APPEND body "  <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
  endif()
  string(APPEND body "</qresource>\n</RCC>\n")
  file(GENERATE OUTPUT ${qrc} CONTENT "${body}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND $<TARGET_FILE:Qt6::rcc> --binary ${qrc} -o ${output}
    DEPENDS ${qrc} ${files} $<TARGET_FILE:Qt6::rcc>
    COMMENT "Building resource library ${output}"
    VERBATIM)
endfunction()

function(_kel_build_resource_library)
  get_property(aliases GLOBAL PROPERTY KEL_RESOURCE_ALIASES)
  get_property(files GLOBAL PROPERTY KEL_RESOURCE_FILES)
  get_property(targets GLOBAL PROPERTY KEL_RESOURCE_TARGETS)
  set(output ${KEL_PROGRAM_DIR}/KEL.RGF)
  set(qrc ${CMAKE_BINARY_DIR}/resource_library/KEL.qrc)
  kel_rcc_library(${output} ${qrc} "${aliases}" "${files}")
  add_custom_target(kel_resource_library ALL DEPENDS ${output})
  if(targets)
    list(REMOVE_DUPLICATES targets)
    add_dependencies(kel_resource_library ${targets})
  endif()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _kel_build_resource_library)
