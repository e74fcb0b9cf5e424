kov_add_gtest(map_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_tests.cpp ${CMAKE_SOURCE_DIR}/tests/plot/recording_driver.cpp
  LIBS kov_seismo kov_mapping kov_catalogue kov_plot kov_runinfo kov_geometry kov_console)
