# The application's bundled resources: databases built from SQL, pictures, fonts, layouts' assets.
file(MAKE_DIRECTORY ${TARVEX_BUNDLE_DIR})
find_program(SQLITE3_EXE sqlite3 REQUIRED)
set(bundle_outputs)
foreach(db state dic)
  set(sql ${CMAKE_SOURCE_DIR}/resources/sql/${db}.sql)
  if(EXISTS ${sql})
    add_custom_command(OUTPUT ${TARVEX_BUNDLE_DIR}/${db}.sqlite
      COMMAND ${CMAKE_COMMAND} -E rm -f ${TARVEX_BUNDLE_DIR}/${db}.sqlite
      COMMAND ${SQLITE3_EXE} ${TARVEX_BUNDLE_DIR}/${db}.sqlite < ${sql}
      DEPENDS ${sql} VERBATIM)
    list(APPEND bundle_outputs ${TARVEX_BUNDLE_DIR}/${db}.sqlite)
  endif()
endforeach()
file(GLOB bundle_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/* ${CMAKE_SOURCE_DIR}/resources/html/*)
set(fonts ${CMAKE_SOURCE_DIR}/third_party/fonts/Vazirmatn-Light.ttf /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf)
foreach(f ${bundle_files} ${fonts})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${TARVEX_BUNDLE_DIR}/${n}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${TARVEX_BUNDLE_DIR}/${n} DEPENDS ${f} VERBATIM)
  list(APPEND bundle_outputs ${TARVEX_BUNDLE_DIR}/${n})
endforeach()
# Folders copied whole into a folder of the same role in the bundle: the map library (with its licence) and the
# map page that drives it.
set(bundle_dirs leaflet ${CMAKE_SOURCE_DIR}/third_party/leaflet map ${CMAKE_SOURCE_DIR}/resources/map)
while(bundle_dirs)
  list(POP_FRONT bundle_dirs target source)
  file(GLOB_RECURSE dir_files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  foreach(rel ${dir_files})
    add_custom_command(OUTPUT ${TARVEX_BUNDLE_DIR}/${target}/${rel}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source}/${rel} ${TARVEX_BUNDLE_DIR}/${target}/${rel}
      DEPENDS ${source}/${rel} VERBATIM)
    list(APPEND bundle_outputs ${TARVEX_BUNDLE_DIR}/${target}/${rel})
  endforeach()
endwhile()
add_custom_target(tarvex_bundle ALL DEPENDS ${bundle_outputs})
