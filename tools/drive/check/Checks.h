#pragma once

#include <string_view>
#include <vector>

#include "drive/check/Problems.h"
#include "drive/session/Session.h"
#include "drive/sets/LevelSet.h"

/// The parts of the `check` command. Each takes a launched session.
namespace tricklet::Drive::Checks {

// Files below a folder; "" is all the content.

void Templates(Session& session, std::string_view folder, Problems& problems);
void Pictures(std::string_view folder, Problems& problems);
void Sounds(std::string_view folder, Problems& problems);

// Levels

/// Its texts are there, and its solution wins by touching only what a finger can hit.
void Playable(Session& session, const Level& level, Problems& problems);
void ListedLevelsExist(Problems& problems);
/// Each of them that can be won is in its set's play order.
void LevelsAreListed(const std::vector<Level>& levels, Problems& problems);

// Detective cases

/// What is wrong with a case's config.json and dsc.json, for a picture of that size: every node that a doubt
/// names exists, is at least 88 units a side and lies on the picture; every doubt has its nodes, and its
/// truth and hint in every language.
std::vector<std::string> CaseFileProblems(const std::string& config, const std::string& dsc, Vec2 picture);
/// The same for a case's files, and that its pictures are there.
void CaseFiles(const Level& level, Problems& problems);

// Texts, in the session's language

/// The labels that are active at and below the node.
void Labels(const Node& root, std::string_view subject, Problems& problems);
/// Leaves out the levels that another language still has in English.
void LevelTexts(Session& session, const std::vector<Level>& levels, Problems& problems);
void PanelTexts(Session& session, Problems& problems);
/// Every text that a language lacks or leaves in English unmarked, of the files below the folders (all if
/// none).
void Translations(const std::vector<std::string>& folders, Problems& problems);

}  // namespace tricklet::Drive::Checks
