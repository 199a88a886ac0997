# One static library per source folder: every .cpp in the folder, public
# include root at src/, and the folders below it in the layering as deps.
function(velk_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  # A program's entry point (*_main.cpp) belongs to its executable, not the library.
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(velk_${name} STATIC ${sources})
  target_include_directories(velk_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(velk_${name} PUBLIC velk_${dep})
  endforeach()
  if(ARG_SYSTEM_LIBS)
    target_link_libraries(velk_${name} PUBLIC ${ARG_SYSTEM_LIBS})
  endif()
endfunction()

# The software GL driver draws on the calling thread and keeps no shader cache thread: the
# leak checker stops every thread at exit to scan memory, and driver threads that are torn
# down by the driver's own exit handlers at that moment can crash it.
set(VELK_GL_TEST_ENVIRONMENT "LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")

# One test program per folder under tests/, each test registered with CTest.
function(velk_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources})
  # Test code itself is compiled without optimisation: the test macros expand to much code
  # that takes far longer to optimise than to run; the libraries under test keep their flags.
  target_compile_options(tests_${folder} PRIVATE -O0)
  target_link_libraries(tests_${folder} PRIVATE velk_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(tests_${folder} PRIVATE velk_${dep})
  endforeach()
  gtest_discover_tests(tests_${folder}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VELK_SOURCE_DIR=${CMAKE_SOURCE_DIR};VELK_SIN_DIALOGOS=1;SDL_AUDIODRIVER=dummy;${VELK_GL_TEST_ENVIRONMENT}")
endfunction()
