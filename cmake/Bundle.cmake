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
add_custom_target(tarvex_bundle ALL DEPENDS ${bundle_outputs})
