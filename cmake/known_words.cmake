# The pack check's table of words the program knows: every identifier-like string literal of
# src/, listed and sorted by a small host program whenever a source changes, into the build
# tree (never kept by hand, never committed). Included after the mods library is declared.
add_executable(make_known_words "${CMAKE_SOURCE_DIR}/tools/known_words/make_known_words.cpp")
set_target_properties(make_known_words PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

file(GLOB_RECURSE velk_known_word_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp"
     "${CMAKE_SOURCE_DIR}/src/*.h")
set(velk_known_words_file "${CMAKE_BINARY_DIR}/generated/known_words.inc")
add_custom_command(OUTPUT "${velk_known_words_file}"
                   COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/generated"
                   COMMAND make_known_words "${CMAKE_SOURCE_DIR}/src" "${velk_known_words_file}"
                   DEPENDS make_known_words ${velk_known_word_sources}
                   COMMENT "Listing the identifier-like literals of src/ for the pack check"
                   VERBATIM)
target_sources(velk_mods PRIVATE "${velk_known_words_file}")
target_include_directories(velk_mods PRIVATE "${CMAKE_BINARY_DIR}/generated")
