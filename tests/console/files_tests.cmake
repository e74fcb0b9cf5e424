# The file table, the file opener and the system information.
kov_add_gtest(files_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sysinfo_test.cpp
  LIBS kov_console)
