# ovik_png_resources(<qrc> <target>)
# The icons are drawings (icones/*.svg) that the resource file <qrc>.qrc of the calling
# folder names as PNG images; they are rendered to PNG at build time and the resources
# built from those into <target>, so that start-up decodes small images instead of
# rendering drawings (and loads no image plugin for them).
if(NOT TARGET ovik_svg_to_png)
  add_executable(ovik_svg_to_png ${CMAKE_CURRENT_LIST_DIR}/SvgToPng.cpp)
  target_link_libraries(ovik_svg_to_png PRIVATE Qt5::Gui)
  set_target_properties(ovik_svg_to_png PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # A build tool: the sanitizers of an instrumented build would stop the build on
  # what Qt itself keeps until exit.
  target_compile_options(ovik_svg_to_png PRIVATE -fno-sanitize=all)
  target_link_options(ovik_svg_to_png PRIVATE -fno-sanitize=all)
endif()
function(ovik_png_resources qrc target)
  set(source_qrc ${CMAKE_CURRENT_SOURCE_DIR}/${qrc}.qrc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_qrc})
  file(READ ${source_qrc} content)
  string(REGEX MATCHALL "<file alias=\"[^\"]+\">[^<]+</file>" entries "${content}")
  string(REGEX MATCHALL "<file[ >]" all_entries "${content}")
  list(LENGTH entries aliased)
  list(LENGTH all_entries total)
  if(NOT aliased EQUAL total)
    message(FATAL_ERROR "${qrc}.qrc: every icon needs its PNG name as an alias")
  endif()
  set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/${qrc}_png)
  set(generated_qrc ${CMAKE_CURRENT_BINARY_DIR}/${qrc}.qrc)
  string(REGEX REPLACE "<file alias=\"([^\"]+)\">[^<]+</file>" "<file alias=\"\\1\">${png_dir}/\\1</file>"
    generated "${content}")
  # Rewritten only when it changes, so that a new configuration rebuilds nothing.
  file(WRITE ${generated_qrc}.in "${generated}")
  configure_file(${generated_qrc}.in ${generated_qrc} COPYONLY)
  set(pairs)
  set(pngs)
  set(drawings)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "<file alias=\"([^\"]+)\">([^<]+)</file>" "\\1;\\2" parts "${entry}")
    list(GET parts 0 alias)
    list(GET parts 1 drawing)
    list(APPEND pairs ${CMAKE_CURRENT_SOURCE_DIR}/${drawing} ${png_dir}/${alias})
    list(APPEND pngs ${png_dir}/${alias})
    list(APPEND drawings ${CMAKE_CURRENT_SOURCE_DIR}/${drawing})
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ovik_svg_to_png ${pairs}
    DEPENDS ovik_svg_to_png ${source_qrc} ${drawings} VERBATIM)
  set_source_files_properties(${generated_qrc} PROPERTIES SKIP_AUTORCC ON)
  qt5_add_resources(rcc_sources ${generated_qrc})
  target_sources(${target} PRIVATE ${rcc_sources})
endfunction()
