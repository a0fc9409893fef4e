# Every outside library the program uses, found once here so the folders only link them.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets OpenGL Network Xml Svg LinguistTools WebKitWidgets Test
  PrintSupport)  # QCustomPlot links it
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(ZLIB REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(Threads REQUIRED)

# CGAL's own config pulls in GMP, MPFR and Boost.
set(CGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE TRUE)
find_package(CGAL REQUIRED)
find_package(OpenMesh REQUIRED CONFIG)

pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
pkg_check_modules(NETSNMP REQUIRED IMPORTED_TARGET netsnmp)

find_path(QGLVIEWER_INCLUDE_DIR QGLViewer/qglviewer.h REQUIRED)
find_library(QGLVIEWER_LIBRARY NAMES QGLViewer-qt5 REQUIRED)
add_library(QGLViewer::QGLViewer UNKNOWN IMPORTED)
set_target_properties(QGLViewer::QGLViewer PROPERTIES
  IMPORTED_LOCATION ${QGLVIEWER_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${QGLVIEWER_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "Qt5::OpenGL;Qt5::Widgets;Qt5::Xml;OpenGL::GL;OpenGL::GLU")

find_path(QCUSTOMPLOT_INCLUDE_DIR qcustomplot.h REQUIRED)
find_library(QCUSTOMPLOT_LIBRARY NAMES QCustomPlot qcustomplot REQUIRED)
add_library(QCustomPlot::QCustomPlot UNKNOWN IMPORTED)
set_target_properties(QCustomPlot::QCustomPlot PROPERTIES
  IMPORTED_LOCATION ${QCUSTOMPLOT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${QCUSTOMPLOT_INCLUDE_DIR}
  INTERFACE_COMPILE_DEFINITIONS QCUSTOMPLOT_USE_LIBRARY
  INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::PrintSupport")

find_package(benchmark QUIET)
