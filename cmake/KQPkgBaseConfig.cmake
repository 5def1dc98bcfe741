include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets PrintSupport)
include("${CMAKE_CURRENT_LIST_DIR}/KQPkgBaseTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/ReportTemplates.cmake")
