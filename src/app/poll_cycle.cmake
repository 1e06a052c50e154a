# The poll cycle: asks the monitors for their readings and takes them out of the replies.
target_sources(kyr_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/poll_cycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reply_parser.cpp
)
target_link_libraries(kyr_app PUBLIC kyr_net)
