# The chart's axes inside its picture.
target_sources(kyr_chart_render_tests PRIVATE
  chart_axes_tests.cpp
)
