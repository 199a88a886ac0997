include("${CMAKE_CURRENT_LIST_DIR}/velk_unity.cmake")

# The project's folders of code ("core", "world", ...) that a set of files includes from,
# found from their #include "folder/..." lines.
function(velk_included_folders out_var)
  set(folders "")
  foreach(file IN LISTS ARGN)
    file(STRINGS "${file}" lines REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS lines)
      if(line MATCHES "^#include \"session/(state|play|view|frame)/")
        # The session is four libraries, one per layer folder.
        set(folder "session_${CMAKE_MATCH_1}")
      elseif(line MATCHES "^#include \"session/[a-z_]+\\.h\"")
        # The session tests' rigs, beside them in tests/session/.
        set(folder "support")
      else()
        string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" folder "${line}")
      endif()
      list(APPEND folders "${folder}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  set(${out_var} "${folders}" PARENT_SCOPE)
endfunction()

# Each library and test program links exactly the folders its code includes, so the link
# graph shows the real layers; configuring stops when the two disagree.
function(velk_check_links target folder_files declared)
  velk_included_folders(included ${folder_files})
  list(REMOVE_ITEM included ${ARGN})
  set(expected "${declared}")
  list(REMOVE_DUPLICATES expected)
  list(SORT expected)
  if(NOT "${included}" STREQUAL "${expected}")
    message(FATAL_ERROR "${target}: its code includes from [${included}] but it links [${expected}]; "
                        "make its DEPS list what it includes")
  endif()
endfunction()

# Moves the sources of <sources_var> that VELK_UNFUZZED_SOURCES names (a folder ending in '/' or a
# file, below src/) to <out_var>: they are compiled without the fuzzer's coverage.
function(velk_unfuzzed_sources out_var sources_var)
  set(kept "")
  set(moved "")
  foreach(source IN LISTS ${sources_var})
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}/src" "${source}")
    set(unfuzzed FALSE)
    foreach(pattern IN LISTS VELK_UNFUZZED_SOURCES)
      string(LENGTH "${pattern}" length)
      string(SUBSTRING "${relative}" 0 ${length} start)
      if((pattern MATCHES "/$" AND start STREQUAL pattern) OR relative STREQUAL pattern)
        set(unfuzzed TRUE)
      endif()
    endforeach()
    if(unfuzzed)
      list(APPEND moved "${source}")
    else()
      list(APPEND kept "${source}")
    endif()
  endforeach()
  set(${out_var} "${moved}" PARENT_SCOPE)
  set(${sources_var} "${kept}" PARENT_SCOPE)
endfunction()

# One static library per source folder (FOLDER when it is not the name, as for the session's
# layers): every .cpp in the folder and its sub-folders, public include root at src/, and the
# folders it includes from as deps.
function(velk_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS;SYSTEM_LIBS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER "${name}")
  endif()
  set(folder "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  file(GLOB_RECURSE code CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  velk_check_links(velk_${name} "${code}" "${ARG_DEPS}" ${name})
  # A program's entry point (*_main.cpp) belongs to its executable, not the library.
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  velk_unfuzzed_sources(unfuzzed sources)
  set(compiled "")
  if(sources)
    velk_unity_sources(compiled velk_${name} ${sources})
  endif()
  if(unfuzzed)
    velk_unity_sources(unfuzzed velk_${name}_unfuzzed ${unfuzzed})
    set_source_files_properties(${unfuzzed} PROPERTIES COMPILE_OPTIONS "${VELK_UNFUZZED_CODE_FLAGS}")
    list(APPEND compiled ${unfuzzed})
  endif()
  add_library(velk_${name} STATIC ${compiled})
  target_include_directories(velk_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(velk_${name} PUBLIC velk_${dep})
  endforeach()
  if(ARG_SYSTEM_LIBS)
    target_link_libraries(velk_${name} PUBLIC ${ARG_SYSTEM_LIBS})
  endif()
endfunction()

# The software GL driver draws on the calling thread: the leak checker stops every thread at
# exit to scan memory, and rasteriser threads that are torn down by the driver's own exit
# handlers at that moment can crash it. Its shader cache stays on (its writer thread is joined
# by an exit handler that runs before the leak check): a program a test process compiled
# before is read back instead of compiled again. The test command gives it a folder of the
# run's own.
set(VELK_GL_TEST_ENVIRONMENT "LP_NUM_THREADS=0")

# Test cases one test process runs: a process of a sanitized test program costs a fifth of a
# second of processor time before its first case, and what its cases share (the loaded content,
# a reference world, the GL driver's compiled programs) is made once a process, so the cases of
# a program run in shards of about this many (gtest's own sharding), each shard one CTest test.
# 100 a shard took a fifth less processor time than 40. 0 registers every case as a test of
# its own (gtest_discover_tests).
set(VELK_TESTS_PER_PROCESS 100 CACHE STRING "Test cases per test process (0: a process per case)")

# The CTest tests of a test program: shards of about `per_process` cases, or one test per case.
function(velk_register_tests program sources headers per_process)
  set(environment "VELK_SOURCE_DIR=${CMAKE_SOURCE_DIR};VELK_SIN_DIALOGOS=1;SDL_AUDIODRIVER=dummy;${VELK_GL_TEST_ENVIRONMENT}")
  if(per_process EQUAL 0)
    gtest_discover_tests(${program}
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  # A case that switches a diagnostic probe while it runs keeps a process of its own: the code
  # reads each probe once per process (cmake/probe_cases.py). The other cases run in the shards.
  string(REPLACE ";" "\n" listed "${sources};${headers}")
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/probe_cases/${program}.files" CONTENT "${listed}\n")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/cmake/probe_cases.py"
                          "${CMAKE_BINARY_DIR}/probe_cases/${program}.files"
                  OUTPUT_VARIABLE alone OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result ERROR_VARIABLE problem)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program}: the cases that switch probes could not be found: ${problem}")
  endif()
  string(REPLACE "\n" ";" alone "${alone}")
  list(POP_BACK alone shared)
  string(REPLACE "shared " "" cases "${shared}")
  foreach(filter IN LISTS alone)
    set(name "${program}:${filter}")
    add_test(NAME "${name}" COMMAND ${program} "--gtest_filter=${filter}" WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
    set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
  string(REPLACE ";" ":" apart "${alone}")
  math(EXPR shards "(${cases} + ${per_process} - 1) / ${per_process}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name "${program}:${number}/${shards}")
    add_test(NAME "${name}" COMMAND ${program} "--gtest_filter=-${apart}" WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
    set_tests_properties("${name}" PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# The libraries a set of folders' libraries link, directly or through one another.
function(velk_linked_libraries out_var)
  set(pending "")
  foreach(folder IN LISTS ARGN)
    if(TARGET velk_${folder})
      list(APPEND pending velk_${folder})
    endif()
  endforeach()
  set(found "")
  while(pending)
    list(POP_FRONT pending library)
    if(library IN_LIST found)
      continue()
    endif()
    list(APPEND found ${library})
    get_target_property(linked ${library} LINK_LIBRARIES)
    foreach(next IN LISTS linked)
      if(next MATCHES "^velk_" AND TARGET ${next})
        list(APPEND pending ${next})
      endif()
    endforeach()
  endwhile()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# A test program's unoptimised objects carry their own copies of every inline function of the
# headers they include (accessors, small maths, the standard containers' members), and the linker
# keeps the first copy it meets: left to the usual order those are the test objects' copies, so
# the libraries' optimised code would call unoptimised ones in its hottest loops. The libraries go
# whole in front of the test objects, so their copies come first; what they name is still linked
# in the usual order after the objects.
function(velk_libraries_first program folders)
  velk_linked_libraries(libraries ${folders})
  set(files "")
  foreach(library IN LISTS libraries)
    list(APPEND files "$<TARGET_FILE:${library}>")
  endforeach()
  target_link_options(${program} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()

# One test program per folder under tests/ (its sub-folders included), its cases registered with
# CTest; DEPS are the source folders its tests include from. CASES_PER_PROCESS sets a folder's own
# shard size: smaller where each case starts the game program, 0 (a process for each case) where
# the cases switch on probes that the code reads once per process.
function(velk_tests folder)
  cmake_parse_arguments(ARG "" "CASES_PER_PROCESS" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE code CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
  velk_check_links(tests_${folder} "${code}" "${ARG_DEPS}" support)
  velk_unity_sources(batches tests_${folder} ${sources})
  add_executable(tests_${folder} ${batches})
  # Test code itself is compiled without optimisation: the test macros expand to much code
  # that takes far longer to optimise than to run; the libraries under test keep their flags.
  target_compile_options(tests_${folder} PRIVATE -O0 ${VELK_UNFUZZED_CODE_FLAGS})
  target_link_libraries(tests_${folder} PRIVATE velk_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(tests_${folder} PRIVATE velk_${dep})
  endforeach()
  velk_libraries_first(tests_${folder} "${ARG_DEPS}")
  set(per_process ${VELK_TESTS_PER_PROCESS})
  if(DEFINED ARG_CASES_PER_PROCESS)
    set(per_process ${ARG_CASES_PER_PROCESS})
  endif()
  list(FILTER code INCLUDE REGEX "\\.h$")
  velk_register_tests(tests_${folder} "${sources}" "${code}" ${per_process})
endfunction()
