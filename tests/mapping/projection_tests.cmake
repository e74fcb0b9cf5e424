# Map projections: formulas against independent values, the dispatcher, the
# degenerate cases, and the set-up screens driven from a command file.
kov_add_gtest(projection_tests
  SOURCES projection_reference_test.cpp projection_values_test.cpp projection_dispatch_test.cpp
          projection_degenerate_test.cpp projection_menu_test.cpp
  LIBS kov_mapping kov_driver_null kov_geometry kov_plot kov_console)
