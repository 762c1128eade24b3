#pragma once

#include <fmt/format.h>

#include "app/progress/ProfitManager.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {

/// A level that writes down every hook, and lets a test at what levels alone may use.
class ProbeLevel : public LevelBase {
public:
    using LevelBase::cradle, LevelBase::mask, LevelBase::openShark, LevelBase::target2, LevelBase::target3;
    using LevelBase::InitLimitCells, LevelBase::MoveTo, LevelBase::PlayArea, LevelBase::WaitInit,
        LevelBase::Win;

    /// The hooks since the last call, with blanks between them. Drags are left out.
    std::string TakeHooks() { return fmt::format("{}", fmt::join(std::exchange(hooks_, {}), " ")); }

    int inits = 0;

private:
    void Init() override { ++inits; }
    void OnPress() override { Note("press"); }
    void OnClick(Ref<OperateCell> cell) override { Note("click:" + (cell ? cell->Name() : "none")); }
    void OnRelease() override { Note("release"); }
    void MultiTouchPress() override { Note("three"); }
    void OnScale(float value) override { Note(fmt::format("scale:{:.3f}", value)); }
    void OnErasure() override { Note(swipe.currentVector == slideVector::left ? "left" : "right"); }
    void OnErasureWithSpLimit() override { Note("fast"); }
    void OnLRErasure() override { Note("flickLR"); }
    void OnUDErasure() override { Note("flickUD"); }
    void SharkDevice() override { Note("shake"); }
    void Cradling(float) override { Note("tilt"); }
    void ResetCradle(float) override { Note("onEnd"); }
    void Note(std::string hook) { hooks_.push_back(std::move(hook)); }

    std::vector<std::string> hooks_;
};

/// The real game, with probe levels in place of its own.
class LevelFixture : public TestGame {
protected:
    /// A normal level whose "content" has these children.
    void AddLevel(const std::string& name, std::string_view children = "") {
        engine->AddContent(LevelManager::FolderOf(LevelType::normal, name) + name + ".prefab",
                           R"({"use": "Level/Frame", "ProbeLevel": {}, "set": {"content": {"children": [)" +
                               std::string(children) + "]}}}");
    }

    /// Boots into the first of the levels "a", "b" and "c". "a" has one hint and "b" three.
    void Play(std::string_view childrenOfA = "") {
        AddLevel("a", childrenOfA);
        for (const char* name : {"b", "c", "endAd", "demoA"}) AddLevel(name);
        engine->AddContent("Configs/en-sort.json",
                           R"({"norSort": ["a", "b", "c"], "trails": ["demoA", "demoB"]})");
        engine->AddContent(
            "Configs/Language-en.txt",
            Content::Read("Configs/Language-en.txt") +
                "level_info_a^One`two`three^Only^Won\nlevel_info_b^B?^First@Second@Third^Won\n");
        Boot();
        Step(2);
    }

    static LevelManager& Levels() { return LevelManager::I(); }
    static Ref<ProbeLevel> Level() { return Levels().CurrentLevelBase().As<ProbeLevel>(); }
    static Ref<Node> Find(std::string_view path) { return Scene::I().Canvas().Find(path); }
    static int Tips() { return ProfitManager::I().Tips(); }

    /// Taps a node, and gives what that opens the time to settle.
    void Tap(std::string_view path) {
        ASSERT_TRUE(Find(path) && Find(path)->IsActive()) << path;
        engine->Tap(Find(path)->Position());
        Wait(0.5f);
    }
};

}  // namespace tricklet
