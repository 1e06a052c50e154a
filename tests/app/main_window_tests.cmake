# The main window and its parts, on the offscreen platform.
target_sources(kyr_app_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/error_display_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_charts_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_handlers_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_layout_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_settings_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box_driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_feed_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reply_box_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick_timer_tests.cpp
)
target_link_libraries(kyr_app_tests PRIVATE Qt6::Test)
