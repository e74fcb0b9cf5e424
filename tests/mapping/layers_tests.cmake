# Map layers: line files, latitude-longitude grid, map points.
kov_add_gtest(layers_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../plot/recording_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_linefiles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_mappoint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_realdata_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_mapdraw_test.cpp
  LIBS kov_mapping kov_plot kov_geometry kov_console)

# World maps through the PostScript driver, rendered with Ghostscript.
kov_add_gtest(layers_render_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../postscript/ps_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layers_render_test.cpp
  LIBS kov_mapping kov_driver_ps kov_plot kov_geometry kov_console)
