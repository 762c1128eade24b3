/*
 * Gives tests an engine that advances only when told to, with a temporary content folder laid over
 * the shipped content. Input helpers pass a finger event to Input and then step, so that the
 * engine sees each event in a step of its own. Errors are gathered from the log as they come, and
 * the destructor fails the test if any were not taken.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"

namespace tricklet {

/// A folder of the test's own, removed with it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tricklet-test-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so it needs a buffer that can be
        // changed.
        path_ = mkdtemp(name.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

/// A running engine with the game's content, and a hand to work it. An error in its log fails the test
/// unless the test takes it.
class TestEngine : public Object {
public:
    // WithContent uses content_, which must therefore stay declared before engine_. Errors logged
    // while the engine is being built come before the connection and are not gathered.
    explicit TestEngine(EngineSetup setup = {}) : engine_(WithContent(std::move(setup))) {
        engine_.logged.Connect(this, [this](Severity severity, std::string_view message) {
            if (severity == Severity::Error) errors_.emplace_back(message);
        });
    }
    ~TestEngine() override { EXPECT_EQ(errors_, std::vector<std::string>()) << "errors were logged"; }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// Adds a content file for this test only.
    void AddContent(const std::string& address, std::string_view bytes) const {
        content_.Write(address, bytes);
    }
    /// Builds a template on the canvas.
    static Ref<Node> Build(std::string_view json) {
        return Template::Parse(json, "test.prefab").Instantiate(&Scene::I().Canvas());
    }

    void Step(int steps = 1) {
        while (steps-- > 0) engine_.Step();
    }
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond))); }

    void Down(Vec2 point, int finger = 0) {
        Input::I().FingerDown(finger, point);
        Step();
    }
    void Move(Vec2 point, int finger = 0) {
        Input::I().FingerMove(finger, point);
        Step();
    }
    void Up(int finger = 0) {
        Input::I().FingerUp(finger);
        Step();
    }
    // With no moves, this is a press, a lift and one more step: three steps in all.
    void Tap(Vec2 point) { Drag(point, point, 0); }
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Down(from);
        // Starts at 1 and includes the last step, so the final move lands exactly on the target.
        for (int i = 1; i <= steps; ++i)
            Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Up();
        Step();
    }

private:
    EngineSetup WithContent(EngineSetup setup) const {
        setup.contentRoots = Content::DefaultRoots();
        // In front of the shipped roots, so that a test's file can replace a shipped one at the
        // same address.
        setup.contentRoots.insert(setup.contentRoots.begin(), content_.Path());
        setup.printLog = false;
        return setup;
    }

    TempFolder content_;
    Engine engine_;
    std::vector<std::string> errors_;
};

}  // namespace tricklet
