# What `cmake --install` puts under the prefix: the publisher with its
# header, the AAF library it loads, the DTD, the programs, and the files a
# host build uses to find the publisher (a CMake package and a pkg-config
# file). Every path inside is relative to the prefix, so the installed tree
# can be moved as a whole.
include(CMakePackageConfigHelpers)

# Programs find the libraries from their installed folder; the libraries
# find each other beside themselves.
set(lumaset_programs lumaset-extract aafdump aafcompose LumasetManager)
foreach(program ${lumaset_programs})
  set_property(TARGET ${program} PROPERTY INSTALL_RPATH "$ORIGIN/${LUMASET_PROGRAMS_TO_LIBRARIES}")
endforeach()
install(TARGETS ${lumaset_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# libaafcoapi.so is loaded by that name at run time, from the publisher's
# folder: it is installed unversioned beside the publisher.
set_target_properties(LumasetPublisher PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
install(TARGETS LumasetPublisher EXPORT LumasetPublisherTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS aafcoapi LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/extractor/LumasetPublisher.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(LUMASET_INSTALL_DTD_DIR ${CMAKE_INSTALL_DATADIR}/lumaset/dtd)
install(FILES ${PROJECT_SOURCE_DIR}/dtd/tavro_1_0.dtd DESTINATION ${LUMASET_INSTALL_DTD_DIR})

# find_package(LumasetPublisher CONFIG) gives LumasetPublisher::LumasetPublisher.
set(lumaset_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/LumasetPublisher)
install(EXPORT LumasetPublisherTargets
  NAMESPACE LumasetPublisher::
  DESTINATION ${lumaset_cmake_dir})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/LumasetPublisherConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/LumasetPublisherConfig.cmake
  INSTALL_DESTINATION ${lumaset_cmake_dir}
  PATH_VARS LUMASET_INSTALL_DTD_DIR)
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/LumasetPublisherConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/LumasetPublisherConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/LumasetPublisherConfigVersion.cmake
  DESTINATION ${lumaset_cmake_dir})

# pkg-config: the prefix is found from the .pc file's own folder.
set(lumaset_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH lumaset_pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" lumaset_pc_to_prefix "${lumaset_pc_to_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/lumaset-publisher.pc.in
  ${CMAKE_CURRENT_BINARY_DIR}/lumaset-publisher.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lumaset-publisher.pc DESTINATION ${lumaset_pc_dir})
