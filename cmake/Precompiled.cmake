# Precompiled headers: the Qt and standard headers that most sources include, compiled once
# per set of compile flags instead of once per source file.
#
# There are four sets, one for each combination of Qt modules the targets are built with:
#   model       QtCore only, for the model libraries
#   view        plus QtGui and QtWidgets, for the view libraries and the programs that use them
#   model_test  the model set plus QtTest, for the model tests
#   view_test   the view set plus QtTest, for the view tests
# Each set is compiled on one host target; every other target of that set reuses the host's
# build (REUSE_FROM). That works only while the reusing target is compiled with the same
# definitions as the host; when they differ, the compiler rejects the header (GCC with
# -Winvalid-pch, which -Werror turns into a build error; Clang with an error of its own), so
# a target in the wrong set never builds silently without it. Operating-system headers stay
# out of every set: only the platform layer includes them.

set(VANTREL_PCH_MODEL
  <algorithm> <atomic> <chrono> <functional> <limits> <memory> <mutex> <optional>
  <stop_token> <utility> <vector>
  <QAbstractListModel> <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer>
  <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMetaObject>
  <QMutex> <QObject> <QPointer> <QScopeGuard> <QSet> <QString> <QStringList> <QThread>
  <QTimer> <QUuid> <QVariant> <QVariantMap>)

set(VANTREL_PCH_VIEW ${VANTREL_PCH_MODEL}
  <cmath>
  <QAbstractButton> <QAbstractItemDelegate> <QAbstractItemView> <QApplication> <QCheckBox>
  <QEvent> <QFont> <QFontMetrics> <QGuiApplication> <QHBoxLayout> <QHelpEvent> <QIcon>
  <QKeyEvent> <QLabel> <QMenu> <QMouseEvent> <QPainter> <QPainterPath> <QScreen>
  <QScrollArea> <QStyle> <QStyleOptionButton> <QToolButton> <QToolTip> <QVBoxLayout>
  <QWidget>)

set(VANTREL_PCH_MODEL_TEST ${VANTREL_PCH_MODEL} <QtTest> <QSignalSpy> <QTemporaryDir>)
set(VANTREL_PCH_VIEW_TEST ${VANTREL_PCH_VIEW} <QtTest> <QSignalSpy> <QTemporaryDir>)

option(VANTREL_PRECOMPILE_HEADERS "Compile the common Qt headers once (precompiled headers)" ON)

# vantrel_precompile_host(<target> <set>): compiles <set>'s headers for <target>; the
# targets of that set name <target> in vantrel_precompile_reuse.
function(vantrel_precompile_host target set)
  if(VANTREL_PRECOMPILE_HEADERS)
    string(TOUPPER "${set}" set)
    target_precompile_headers(${target} PRIVATE ${VANTREL_PCH_${set}})
  endif()
endfunction()

# vantrel_precompile_reuse(<host> <target>...): the targets use <host>'s precompiled headers.
function(vantrel_precompile_reuse host)
  if(VANTREL_PRECOMPILE_HEADERS)
    foreach(target ${ARGN})
      target_precompile_headers(${target} REUSE_FROM ${host})
    endforeach()
  endif()
endfunction()
