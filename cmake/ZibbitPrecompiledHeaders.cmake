# Headers most files of a kind of target include (Qt, QCoro, spdlog, nlohmann-json, the standard
# library), parsed once for the kind instead of once per file. One target of a kind compiles them
# and the others reuse that (REUSE_FROM), which needs the same compiler flags: the libraries are
# all position-independent code, the test executables all position-independent executables.
# ccache caches such builds with sloppiness=pch_defines,time_macros.
set(zibbit_pch_core
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QList> <QObject> <QPainter> <QString>
  <QStringList> <QTimer> <QUrl>
  <nlohmann/json.hpp> <spdlog/spdlog.h>
  <algorithm> <chrono> <expected> <functional> <memory> <optional> <variant> <vector>)
set(zibbit_pch_screens ${zibbit_pch_core} <QLabel> <QPointer> <QWidget> <qcoro/qcorotask.h>)
set(zibbit_pch_tests ${zibbit_pch_core} <QProcess> <QSignalSpy> <QTemporaryDir> <QTest> <qcoro/qcorotask.h>)

# zibbit_precompile_headers(KIND HOST [TARGET...]): HOST compiles the headers of KIND (core, screens
# or tests), each TARGET reuses them.
function(zibbit_precompile_headers kind host)
  target_precompile_headers(${host} PRIVATE ${zibbit_pch_${kind}})
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
