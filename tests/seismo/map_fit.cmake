# The map command's fit of world and polar maps to the page.
kov_add_gtest(map_fit_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_fit_test.cpp ${CMAKE_SOURCE_DIR}/tests/plot/recording_driver.cpp
  LIBS kov_seismo kov_mapping kov_catalogue kov_plot kov_runinfo kov_geometry kov_console)
