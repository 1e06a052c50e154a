# The main window and the program's entry point.
target_sources(kyr_app PRIVATE
  chart_editor.h
  chart_page.cpp
  error_display.cpp
  main_window.cpp
  message_dialog.cpp
  monitor_charts.cpp
  plot_feed.cpp
  reply_box.cpp
  setup_page.cpp
  tick_timer.cpp
  window_fonts.cpp
)
target_link_libraries(kyr_app PUBLIC Qt6::Widgets kyr_widgets kyr_chart_render)

add_executable(kyrgraph main.cpp)
target_link_libraries(kyrgraph PRIVATE kyr_app)
