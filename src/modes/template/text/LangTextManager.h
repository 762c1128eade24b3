#pragma once

#include <map>
#include <string>

#include "modes/template/module/BuildConfig.h"
#include "modes/template/module/PathConstant.h"

namespace tricklet::Modes {

/// Looks up a mode's texts. Each language's table is read when it is first needed, and then kept.
class LangTextManager {
public:
    LangTextManager(const PathConstant& paths, const BuildConfig& build) : paths_(paths), build_(build) {}

    /// In the mode's present language. Throws for an unknown key.
    const std::string& GetText(const std::string& key);

private:
    using Table = std::map<std::string, std::string>;

    const Table& TableOf(const std::string& lang);

    const PathConstant& paths_;
    const BuildConfig& build_;
    std::map<std::string, Table> tables_;
};

}  // namespace tricklet::Modes
