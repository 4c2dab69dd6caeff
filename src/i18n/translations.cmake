# Catalogs are compiled from resources/translations/*.ts and embedded in ombrix_i18n as
# ":/i18n/ombrixplayer_<code>.qm". The update_translations target refreshes the .ts
# files from the sources of every library of the program and of the program itself,
# so this runs once all of them are defined (from src/CMakeLists.txt).
set(OMBRIX_LANGUAGES fr-FR it-IT es-ES de-DE pt-BR ar-SA tr-TR pl-PL ru-RU)
set(ts_files)
foreach(code IN LISTS OMBRIX_LANGUAGES)
  list(APPEND ts_files ${CMAKE_SOURCE_DIR}/resources/translations/ombrixplayer_${code}.ts)
endforeach()

get_property(program_targets GLOBAL PROPERTY OMBRIX_LIBRARIES)
list(APPEND program_targets ombrix-player)
set(program_sources)
foreach(target IN LISTS program_targets)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|h)$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      list(APPEND program_sources ${source})
    endif()
  endforeach()
endforeach()

qt_add_translations(ombrix_i18n
  TS_FILES ${ts_files}
  SOURCES ${program_sources}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -no-obsolete -locations none)
