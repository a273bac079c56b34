# Fails when a file includes a header of a folder that is not below its own: the layers of
# the code point one way only (docs/development.md, "Layout").
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckLayers.cmake
# Test files (*_test.cpp and the test fixtures) may also include the shared test helpers
# (testsupport/, fuzz/), which sit above everything; the form's tests drive the whole
# window, which the application shell puts together.

# Each folder and the folders its files may include (besides its own).
set(allowed_base "")
set(allowed_script "base")
set(allowed_image "base")
set(allowed_settings "base;script")
set(allowed_engine "base;script;settings")
set(allowed_translate "base;script;image;settings;engine")
set(allowed_storymap "base;script;image;settings;engine;translate")
set(allowed_check "base;script;image;settings;engine;translate;storymap")
set(allowed_convert "base;script;image;settings;engine;translate;storymap;check")
set(allowed_cli "base;script;image;settings;engine;translate;storymap;check;convert")
set(allowed_form "base;script;image;settings;engine;translate;storymap;check;convert")
set(allowed_app "base;script;image;settings;engine;translate;storymap;check;convert;form")
set(test_allowed_form "app")
set(layers base script image settings engine translate storymap check convert cli form app)
# The archive formats stand on base alone; packing a game for its players sits above the
# conversion, below the front ends.
set(allowed_archive "base")
set(allowed_pack "${allowed_convert};convert;archive")
foreach(front cli form app)
  list(APPEND allowed_${front} archive pack)
endforeach()
list(APPEND layers archive pack)

set(violations "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
  foreach(file IN LISTS files)
    set(allowed ${layer} ${allowed_${layer}})
    if(file MATCHES "_test\\.cpp$|_fixture\\.h$|_test_[a-z_]+\\.h$|/testing/")
      list(APPEND allowed testsupport fuzz ${test_allowed_${layer}})
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" folder "${line}")
      list(FIND allowed ${folder} found)
      if(found EQUAL -1)
        string(APPEND violations "  ${file}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point to a layer above or beside their own:\n${violations}")
endif()
message(STATUS "Every include points down the layers.")
