#pragma once

#include "framework/Args.h"

/// What the game does about the connector's numbered messages, which Kestrel_Const.h lists.
namespace tricklet::ModuleMessages {

/// Nothing for a message that is meant for the modules.
void React(int messageID, const Kestrel::Args& args);
/// No value for a number that is no query.
Kestrel::Arg Answer(int queryID, const Kestrel::Args& args);

}  // namespace tricklet::ModuleMessages
