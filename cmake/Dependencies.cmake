# scripts/setup installs all of these.
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
# SDL_mixer for its header and the tests: the program calls it only through the entry points that the sound
# output loads, so the linker, linking only what is needed as it does here by default, leaves it out.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# SDL asks for feature macros that C++ has anyway, and with them the precompiled header would not match.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
# libjpeg is SDL2_image's decoder, whose own reading of a header tells a picture's size before it is unpacked;
# libpng writes pictures quicker than cairo lets it.
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo pangoft2 fontconfig libjpeg libpng)
set_property(TARGET PkgConfig::DRAWING PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
