# The folders "template" and "system" beside the programs, in code page 932.
# Text files are kept as UTF-8 in the repository and converted by the build.
add_executable(talvera-encode-cp932 ${CMAKE_SOURCE_DIR}/tools/encode_cp932.cpp)
target_link_libraries(talvera-encode-cp932 PRIVATE talvera_core)
set_target_properties(talvera-encode-cp932 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB_RECURSE TALVERA_RESOURCE_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/template/* ${CMAKE_SOURCE_DIR}/system/*)
set(TALVERA_RESOURCE_STAMP ${CMAKE_BINARY_DIR}/resources.stamp)
add_custom_command(
  OUTPUT ${TALVERA_RESOURCE_STAMP}
  COMMAND talvera-encode-cp932 --tree ${CMAKE_SOURCE_DIR}/template ${TALVERA_PROGRAM_DIR}/template
  COMMAND talvera-encode-cp932 --tree ${CMAKE_SOURCE_DIR}/system ${TALVERA_PROGRAM_DIR}/system
  COMMAND ${CMAKE_COMMAND} -E touch ${TALVERA_RESOURCE_STAMP}
  DEPENDS talvera-encode-cp932 ${TALVERA_RESOURCE_FILES}
  COMMENT "Laying out template and system folders in code page 932")
add_custom_target(talvera_resources ALL DEPENDS ${TALVERA_RESOURCE_STAMP})
