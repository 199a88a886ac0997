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
  "${CMAKE_SOURCE_DIR}/src/render/render_device.cpp"
  "${CMAKE_SOURCE_DIR}/src/world/chunk_section.cpp"
  "${CMAKE_SOURCE_DIR}/src/world/frustum_planes.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/vector_math.cpp")
target_include_directories(tests_horizon_tsan PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(tests_horizon_tsan PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)

# The chat-application presence and its background thread on the local socket.
add_executable(tests_presence_tsan
  "${CMAKE_SOURCE_DIR}/tests/net/discord_presence_test.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/temp_folder.cpp"
  "${CMAKE_SOURCE_DIR}/src/net/discord_presence.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/local_socket.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/system_info.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/translation.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/language_table.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/text_patterns.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/json_escape.cpp"
  "${CMAKE_SOURCE_DIR}/src/core/json_writer.cpp")
target_include_directories(tests_presence_tsan PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(tests_presence_tsan PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)
