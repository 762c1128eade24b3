#pragma once

namespace tricklet {

/// Lets go of the pages of code and constants that the program and its libraries have in memory, once it has
/// started and drawn its first frame: every level's file registers its class as the program starts, which
/// brings nearly all of the program's code in, and software GL's compiler brings in some 50 MiB of its own as
/// it starts, of which it uses a few again. The window lets go again each time a screen settles, as the
/// compiler brings about 18 MiB back as it compiles new screens' shaders, and a library loaded later, the
/// sound's, brings its own. These pages are the files' own and never written, so the kernel reads again from
/// the files, or from its cache of them, those that are used. Writable segments, the loader's sealed
/// relocations (`PT_GNU_RELRO`) among them, are kept, and so is all of a library whose code the loader had
/// to write to.
void LetUnusedCodeGo();

}  // namespace tricklet
