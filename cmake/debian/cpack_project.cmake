# Read by cpack as it runs, after the configuration: what depends on the
# packages' version. MOX_DEB_VERSION in the environment gives the packages
# another version (tests/packages builds an earlier one to upgrade from);
# MOX_DEB_LAYOUT=combined puts the development files into pkg-mox04526, as
# releases before 6.25.11.0 did.
if(DEFINED ENV{MOX_DEB_VERSION})
  set(CPACK_PACKAGE_VERSION "$ENV{MOX_DEB_VERSION}")
endif()
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "pkg-mox04526 (= ${CPACK_PACKAGE_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "pkg-mox04526 (= ${CPACK_PACKAGE_VERSION})")
set(CPACK_DEBIAN_C_PACKAGE_DEPENDS "pkg-mox04526 (= ${CPACK_PACKAGE_VERSION}), pkg-mox04526-till (= ${CPACK_PACKAGE_VERSION})")
# The development files left pkg-mox04526 in 6.25.11.0: -dev takes them over
# from an older pkg-mox04526 on upgrade.
set(CPACK_DEBIAN_DEV_PACKAGE_REPLACES "pkg-mox04526 (<< 6.25.11.0)")
set(CPACK_DEBIAN_DEV_PACKAGE_BREAKS "pkg-mox04526 (<< 6.25.11.0)")
if("$ENV{MOX_DEB_LAYOUT}" STREQUAL "combined")
  set(CPACK_COMPONENT_DEVELOPMENT_GROUP module)
  list(REMOVE_ITEM CPACK_COMPONENTS_ALL development_debian c c_debian)
endif()
