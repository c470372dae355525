# The window's catalogues: translations/quillaro_<language>.ts, extracted
# from the Qt sources with lupdate and compiled with lrelease at build time.
# Debian ships the two tools in qt6-l10n-tools without Qt's CMake package for
# them (that comes with Designer and Assistant in qt6-tools-dev), so they are
# called directly.
set(QUILLARO_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
# Every language with a catalogue; English's holds only its plural forms.
set(QUILLARO_LANGUAGES de fr es it nl pl pt_BR)
# The sources whose texts pass through tr(), the core's texts that the
# fronts translate, and the page's own texts; the command line stays English.
set(QUILLARO_TRANSLATED_FOLDERS window report qt_shared app translations/core_texts.js web/site/page_texts.js)

find_program(QUILLARO_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin REQUIRED)
find_program(QUILLARO_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin REQUIRED)

# Compiles every catalogue and builds it into target as a resource under
# :/i18n, where the start-up looks for it.
function(quillaro_add_translations target)
  set(compiled)
  foreach(language en ${QUILLARO_LANGUAGES})
    set(catalogue ${QUILLARO_TRANSLATIONS_DIR}/quillaro_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/quillaro_${language}.qm)
    # Ninja makes the output's folder itself; Make does not.
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
      COMMAND ${QUILLARO_LRELEASE} -silent -nounfinished ${catalogue} -qm ${qm}
      DEPENDS ${catalogue}
      COMMENT "Compiling the ${language} catalogue"
      VERBATIM)
    list(APPEND compiled ${qm})
  endforeach()
  qt_add_resources(${target} quillaro_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${compiled})
endfunction()

# After a text has changed in the sources: brings every catalogue up to date
# (new texts come in unfinished, for a translator to fill in).
set(catalogues)
foreach(language ${QUILLARO_LANGUAGES})
  list(APPEND catalogues ${QUILLARO_TRANSLATIONS_DIR}/quillaro_${language}.ts)
endforeach()
add_custom_target(quillaro_update_translations
  COMMAND ${QUILLARO_LUPDATE} -locations none -no-obsolete ${QUILLARO_TRANSLATED_FOLDERS} -ts ${catalogues}
  COMMAND ${QUILLARO_LUPDATE} -locations none -no-obsolete -pluralonly ${QUILLARO_TRANSLATED_FOLDERS}
          -ts ${QUILLARO_TRANSLATIONS_DIR}/quillaro_en.ts
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
