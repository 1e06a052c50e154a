# Titles, legend and walls of the chart control.
target_sources(kyr_chart_render_tests PRIVATE
  legend_geometry_tests.cpp
  legend_items_tests.cpp
  legend_layout_tests.cpp
  monitor_chart_look_tests.cpp
  title_tests.cpp
  titles_legend_properties_tests.cpp
  titles_legend_test_support.h
  wall_tests.cpp
)
