# Mouse clicks, zoom and scroll of the chart control.
target_sources(kyr_chart_render_tests PRIVATE
  click_events_tests.cpp
  panning_tests.cpp
  zoom_rectangle_tests.cpp
  zoom_test_support.h
  zoom_tests.cpp
)
