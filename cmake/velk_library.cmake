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

# One test program per folder under tests/, each test registered with CTest.
function(velk_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources})
  target_link_libraries(tests_${folder} PRIVATE velk_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(tests_${folder} PRIVATE velk_${dep})
  endforeach()
  gtest_discover_tests(tests_${folder}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VELK_SOURCE_DIR=${CMAKE_SOURCE_DIR};VELK_SIN_DIALOGOS=1;SDL_AUDIODRIVER=dummy")
endfunction()
