# The poll cycle and the reply parser; the exchange tests talk to in-process virtual monitors.
target_sources(kyr_app_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/poll_cycle_exchange_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/poll_cycle_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reply_parser_tests.cpp
  ${PROJECT_SOURCE_DIR}/tests/tools/running_simulator.cpp
)
target_include_directories(kyr_app_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(kyr_app_tests PRIVATE kyr_sim)
