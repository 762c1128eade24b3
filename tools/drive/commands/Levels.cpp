/*
 * Prints the title and class of the chosen levels from one launched session; a level that throws
 * goes to stderr and makes the result false, but the rest are still listed.
 */
#include "drive/commands/Commands.h"

namespace tricklet::Drive {

bool ListLevels(Context& context) {
    Session session(context.graphics, context.setup);
    session.Launch();
    bool sound = true;
    for (const Level& level : FindLevels(context.patterns)) {
        try {
            fmt::print("{}\t{}\n", level.Title(), level.set->ClassOf(level.name));
        } catch (const Error& error) {
            fmt::print(stderr, "{}: {}\n", level.Title(), error.what());
            sound = false;
        }
    }
    return sound;
}

}  // namespace tricklet::Drive
