# A build of its own for ThreadSanitizer, which cannot share a program with the address
# sanitizer: the tests of the code that runs a thread of its own, compiled with only the
# sources they need, so the build stays a few files long.
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
add_link_options(-fsanitize=thread)

# The distant-terrain builder and its worker thread.
add_executable(tests_horizon_tsan
  "${CMAKE_SOURCE_DIR}/tests/scene/horizon_builder_test.cpp"
  "${CMAKE_SOURCE_DIR}/src/scene/horizon_builder.cpp"
  "${CMAKE_SOURCE_DIR}/src/scene/horizon_tiles.cpp"
  "${CMAKE_SOURCE_DIR}/src/scene/voxel_mesher.cpp"
  "${CMAKE_SOURCE_DIR}/src/scene/liquid_flow.cpp"
  "${CMAKE_SOURCE_DIR}/src/world/chunk_section.cpp"
  "${CMAKE_SOURCE_DIR}/src/world/frustum_planes.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/vector_math.cpp")
target_include_directories(tests_horizon_tsan PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(tests_horizon_tsan PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)
