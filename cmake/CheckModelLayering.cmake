# Fails the build when model code names a widget or printer-dialog header. The model target does
# not link Qt Widgets, so <QComboBox> already fails to compile; this also catches <QtWidgets/...>,
# which Qt's include root would still find.
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(offenders "")
foreach(f ${sources})
  if(f MATCHES "/ui/" OR f MATCHES "/main\\.cpp$")
    continue()
  endif()
  file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets|QtPrintSupport|QtMultimediaWidgets|QtCharts)/")
  if(hits)
    list(APPEND offenders "${f}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Model files include widget headers (they belong in a ui/ folder):\n  ${text}")
endif()
