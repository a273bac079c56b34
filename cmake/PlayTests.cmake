# The play tests: converted games played in a real Kirikiri engine (../shared/engine, or
# TALVERA_ENGINE_DIR), one ctest per test with the label "engine". They skip when there is
# no engine. Each game takes a display of its own. A game mostly waits for the driver's next
# click, so a few can play at once without their timing suffering: test.sh gives ctest
# cmake/test-resources.json, whose "engines" slots say how many (a run without it plays
# them as -j allows). Their high cost starts them first, the quick tests filling the gaps.
file(GLOB TALVERA_PLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/playtest/*.cpp)
add_executable(talvera_play_tests ${TALVERA_PLAY_SOURCES})
target_link_libraries(talvera_play_tests PRIVATE talvera_test_support GTest::gtest)
add_dependencies(talvera_play_tests talvera-cli talvera_resources)
gtest_discover_tests(talvera_play_tests DISCOVERY_TIMEOUT 120
  PROPERTIES LABELS engine RESOURCE_GROUPS engines:1 COST 1000 TIMEOUT 600)
