# Stereonets and the focal-mechanism command.
kov_add_gtest(stereonet_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/plot/recording_driver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stereonet_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stereo_frame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stereo_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/focal_command_test.cpp
  LIBS kov_seismo kov_runinfo kov_plot kov_geometry kov_console)
