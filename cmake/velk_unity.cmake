# Batches of sources compiled as one file each: the standard and project headers are read and
# their inline code generated once per batch instead of once per file. cmake/unity_batches.py
# chooses the batches so that no file's own names meet another's, and writes them naming their
# sources relative to themselves: a clone in another folder gets the same bytes, so the compiler
# cache serves a fresh clone from an earlier one.
# The test command turns it on; a build of your own compiles file by file unless asked, which
# keeps one object per source for editors, debuggers and the tools that read them.
option(VELK_UNITY "Compile each library's and test program's sources in batches" OFF)
set(VELK_UNITY_BATCH 16 CACHE STRING "Source files per batch")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# velk_unity_sources(<out_var> <name> <sources...>): the batch files of <name>'s sources, or the
# sources themselves when batching is off.
function(velk_unity_sources out_var name)
  if(NOT VELK_UNITY)
    set(${out_var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(folder "${CMAKE_BINARY_DIR}/unity/${name}")
  string(REPLACE ";" "\n" listed "${ARGN}")
  file(CONFIGURE OUTPUT "${folder}.sources" CONTENT "${listed}\n")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/cmake/unity_batches.py"
                          "${VELK_UNITY_BATCH}" "${folder}" "${folder}.sources"
                          "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests"
                  OUTPUT_VARIABLE batches OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: the source batches could not be written")
  endif()
  string(REPLACE "\n" ";" batches "${batches}")
  set(${out_var} ${batches} PARENT_SCOPE)
endfunction()
