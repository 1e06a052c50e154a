# Titles, legend, walls and the background picture inside the plot area.
target_sources(kyr_chart_render PRIVATE
  chart_legend.h
  chart_title.cpp
  chart_title.h
  chart_wall.cpp
  chart_wall.h
  custom_chart_legend.cpp
  custom_chart_legend.h
  custom_chart_titles_legend.cpp
  custom_chart_walls.cpp
  legend_check_box.cpp
  legend_check_box.h
  legend_drawing.cpp
  legend_enums.h
  legend_exception.h
  legend_geometry.cpp
  legend_geometry.h
  legend_hit_test.cpp
  legend_symbol.cpp
  legend_symbol.h
  legend_text.cpp
  legend_text.h
  panel_brush.cpp
  panel_brush.h
  wall_painting.cpp
  wall_painting.h
)
