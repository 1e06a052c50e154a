# Mouse clicks, zoom and scroll of the chart control.
target_sources(kyr_chart_render PRIVATE
  chart_element.h
  chart_element_at.cpp
  chart_mouse_events.h
  chart_mouse_settings.cpp
  chart_mouse_settings.h
  chart_zoom.cpp
  chart_zoom.h
  cursor_ids.cpp
  cursor_ids.h
  custom_chart_mouse.cpp
  custom_chart_zoom.cpp
  mouse_input.cpp
  mouse_input.h
  saved_axis_state.cpp
  saved_axis_state.h
  zoom_enums.h
  zoom_panning.cpp
  zoom_panning.h
)
