# The plug-in folder's data, generated from the sources in data/ into the host folder layout:
# <host>/Plugins/Orvo/data/{textures,sounds}, plus the shipped text files.
if(NOT ORVO_HOST_DIR)
  set(ORVO_HOST_DIR ${CMAKE_BINARY_DIR}/host)
endif()
set(ORVO_PLUGIN_DATA_DIR ${ORVO_HOST_DIR}/Plugins/Orvo/data)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The pictures are drawn with pycairo, which the distribution installs for its own python3; a
# python3 met first on the PATH (a version manager's, say) may lack it, so look further.
if(NOT ORVO_ASSET_PYTHON)
  string(REPLACE ":" ";" path_dirs "$ENV{PATH}")
  set(candidates ${Python3_EXECUTABLE})
  foreach(dir IN LISTS path_dirs ITEMS /usr/bin)
    list(APPEND candidates ${dir}/python3)
  endforeach()
  foreach(candidate IN LISTS candidates)
    if(EXISTS ${candidate})
      execute_process(COMMAND ${candidate} -c "import cairo" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
      if(status EQUAL 0)
        set(ORVO_ASSET_PYTHON ${candidate} CACHE FILEPATH "python3 that can import cairo, for the pictures")
        break()
      endif()
    endif()
  endforeach()
  if(NOT ORVO_ASSET_PYTHON)
    message(FATAL_ERROR "No python3 with pycairo found: install python3-cairo (scripts/install-deps.sh)")
  endif()
endif()
file(GLOB ORVO_ASSET_GENERATOR CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/generate_assets.py
  ${PROJECT_SOURCE_DIR}/data/assetgen/*.py)
set(ORVO_ASSET_OUTPUTS)
foreach(file textures/overlay.png textures/logo.png textures/compass.png textures/banner.png
             sounds/heli1.wav sounds/heli2.wav sounds/crowd1.wav)
  list(APPEND ORVO_ASSET_OUTPUTS ${ORVO_PLUGIN_DATA_DIR}/${file})
endforeach()
add_custom_command(OUTPUT ${ORVO_ASSET_OUTPUTS}
  COMMAND ${ORVO_ASSET_PYTHON} -B ${PROJECT_SOURCE_DIR}/data/generate_assets.py ${ORVO_PLUGIN_DATA_DIR}
  DEPENDS ${ORVO_ASSET_GENERATOR}
  COMMENT "Generating textures and sounds"
  VERBATIM)

file(GLOB ORVO_SHIPPED_TEXTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.toml)
set(ORVO_TEXT_OUTPUTS)
foreach(text ${ORVO_SHIPPED_TEXTS})
  get_filename_component(name ${text} NAME)
  add_custom_command(OUTPUT ${ORVO_PLUGIN_DATA_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${text} ${ORVO_PLUGIN_DATA_DIR}/${name}
    DEPENDS ${text} VERBATIM)
  list(APPEND ORVO_TEXT_OUTPUTS ${ORVO_PLUGIN_DATA_DIR}/${name})
endforeach()

add_custom_target(orvo_assets ALL DEPENDS ${ORVO_ASSET_OUTPUTS} ${ORVO_TEXT_OUTPUTS})
