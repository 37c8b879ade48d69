# The build settings of every target of the project, in one place: the main
# build (CMakeLists.txt) and the fuzz build (fuzz/CMakeLists.txt) include
# this file and add only what is their own.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Xml Svg)
find_package(ZLIB REQUIRED)
find_package(Qt5Keychain REQUIRED)

# Settings shared by every target of the project.
add_library(plethic_settings INTERFACE)
target_compile_options(plethic_settings INTERFACE
    -Wall -Wextra
    -fwrapv                # exact arithmetic is 32-bit two's complement and wraps
    -ffp-contract=off      # some results are compared exactly; no fused multiply-add
)
target_include_directories(plethic_settings INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../Source)
target_compile_definitions(plethic_settings INTERFACE QT_DEPRECATED_WARNINGS)

# The sources of the libraries and tests, collected folder by folder.
include(${CMAKE_CURRENT_LIST_DIR}/SourceFolders.cmake)
