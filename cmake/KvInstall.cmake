# The installable library. `cmake --install <build> --prefix <prefix>` puts
# there what a host or a plug-in page built elsewhere needs:
#   include/                 the exported headers and the platform's headers
#   lib/                     libkvsettings.so, the store (libkvappcfg.so), the
#                            platform (libkvplatform.so) and the module-state
#                            archive every module links (libkvmodule.a)
#   lib/cmake/Korvane/       find_package(Korvane): targets Korvane::kvsettings,
#                            Korvane::kvappcfg, Korvane::kvplatform,
#                            Korvane::kvmodule, and kv_add_resources and
#                            kv_link_module_state
#   lib/pkgconfig/korvane.pc the same for other build systems
#   share/korvane/resources/ the library's resource scripts and resource.h
#   share/korvane/messages/  the utility library's message catalogues
# In this tree the same Korvane:: names stand for the targets themselves, so
# one plug-in build script serves both (host/plugin/CMakeLists.txt).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(kv_installed_targets kvplatform kvmodule kvappcfg kvsettings)
set(kv_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Korvane)
set(kv_resource_dir ${CMAKE_INSTALL_DATADIR}/korvane/resources)
set(kv_message_dir ${CMAKE_INSTALL_DATADIR}/korvane/messages)

foreach(target ${kv_installed_targets})
  add_library(Korvane::${target} ALIAS ${target})
  # The tree's header folders serve the build only; installed, every header
  # lies under include/.
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(dirs)
    list(TRANSFORM dirs PREPEND "$<BUILD_INTERFACE:")
    list(TRANSFORM dirs APPEND ">")
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${dirs}")
  endif()
  # The headers need C++20 of whoever includes them.
  target_compile_features(${target} INTERFACE cxx_std_20)
endforeach()
# The libraries share one folder, in the tree and installed, and find each
# other there. The search path is exactly "$ORIGIN" in both: a path padded
# for rewriting at install time gets empty entries, which stand for the
# current directory. The platform, which loads plug-ins by name, needs none.
set_target_properties(kvappcfg kvsettings PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)

install(TARGETS ${kv_installed_targets} EXPORT KorvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT KorvaneTargets NAMESPACE Korvane:: DESTINATION ${kv_package_dir})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
file(GLOB kv_platform_headers LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/platform/*/include)
foreach(dir ${kv_platform_headers})
  install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${kv_resource_dir})
install(FILES ${ZL_CATALOGUE_DIR}/zllib.zmb ${ZL_CATALOGUE_DIR}/zslib.zmb DESTINATION ${kv_message_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KorvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/KorvaneConfig.cmake
  INSTALL_DESTINATION ${kv_package_dir}
  PATH_VARS kv_resource_dir kv_message_dir CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/KorvaneConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/package/KorvaneConfig.cmake
  ${PROJECT_BINARY_DIR}/package/KorvaneConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/KvResources.cmake
  ${CMAKE_CURRENT_LIST_DIR}/KvEmbedResources.cmake
  ${CMAKE_CURRENT_LIST_DIR}/KvResourceFiles.cmake
  ${CMAKE_CURRENT_LIST_DIR}/KvModuleState.cmake
  DESTINATION ${kv_package_dir})

# pkg-config: the prefix is found from the file's own place, so the copy
# works under whatever prefix it was installed into.
file(RELATIVE_PATH kv_pc_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" kv_pc_prefix "${kv_pc_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvane.pc.in ${PROJECT_BINARY_DIR}/package/korvane.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/korvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
