# The folders "template" and "system" beside the programs, in code page 932.
# Text files are kept as UTF-8 in the repository and converted by the build; the pictures
# of the template (rule images, click-wait glyphs, transparent layer, black background)
# are drawn by the build's own generators.
add_executable(talvera-encode-cp932 ${CMAKE_SOURCE_DIR}/tools/encode_cp932.cpp)
target_link_libraries(talvera-encode-cp932 PRIVATE talvera_core)
set_target_properties(talvera-encode-cp932 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_library(talvera_png_file STATIC ${CMAKE_SOURCE_DIR}/tools/png_file.cpp)
target_include_directories(talvera_png_file PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(talvera_png_file PUBLIC PNG::PNG)

foreach(generator make-rule-images make-template-images)
  string(REPLACE "-" "_" generator_source ${generator})
  add_executable(talvera-${generator} ${CMAKE_SOURCE_DIR}/tools/${generator_source}.cpp)
  target_link_libraries(talvera-${generator} PRIVATE talvera_png_file)
  set_target_properties(talvera-${generator} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endforeach()

file(GLOB_RECURSE TALVERA_RESOURCE_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/template/* ${CMAKE_SOURCE_DIR}/system/*)
set(TALVERA_RESOURCE_STAMP ${CMAKE_BINARY_DIR}/resources.stamp)
add_custom_command(
  OUTPUT ${TALVERA_RESOURCE_STAMP}
  COMMAND talvera-encode-cp932 --tree ${CMAKE_SOURCE_DIR}/template ${TALVERA_PROGRAM_DIR}/template
  COMMAND talvera-encode-cp932 --tree ${CMAKE_SOURCE_DIR}/system ${TALVERA_PROGRAM_DIR}/system
  COMMAND talvera-make-rule-images ${TALVERA_PROGRAM_DIR}/template/rule
  COMMAND talvera-make-template-images ${TALVERA_PROGRAM_DIR}/template
  COMMAND ${CMAKE_COMMAND} -E touch ${TALVERA_RESOURCE_STAMP}
  DEPENDS talvera-encode-cp932 talvera-make-rule-images talvera-make-template-images
          ${TALVERA_RESOURCE_FILES}
  COMMENT "Laying out template and system folders in code page 932, drawing the template's pictures")
add_custom_target(talvera_resources ALL DEPENDS ${TALVERA_RESOURCE_STAMP})
