kov_add_gtest(writer_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/writer_tests.cpp LIBS kov_catalogue)
# The test replaces operator new and delete to count allocations.
target_compile_options(writer_tests PRIVATE -Wno-mismatched-new-delete)
