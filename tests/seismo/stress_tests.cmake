kov_add_gtest(stress_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/stress_tests.cpp ${CMAKE_CURRENT_LIST_DIR}/sish_tests.cpp
  LIBS kov_seismo kov_geometry kov_console)
