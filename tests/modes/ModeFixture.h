#pragma once

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "modes/template/play/GameMain.h"
#include "support/TestGame.h"

namespace tricklet::Modes {

/// The running game with a mode of three levels, 5, 6 and 7, made from the shared templates. Each level
/// is a `ProbeLevel`, and 7 is a jigsaw.
class ModeFixture : public TestGame {
protected:
    using Lines = std::vector<std::string>;

    /// Notes the messages on the bus that tell how a level ended, or that pay or report something.
    struct Spy : Object, Kestrel::IMessageCall {
        void OnMessageReceived(int id, const Kestrel::Args& objs) override {
            if (id == Kestrel_Const::DEPTH_LEVEL_EXIT) {
                heard.push_back(fmt::format("exit {} {}{}", objs.Get<std::string>(2), objs.Get<int>(3),
                                            objs[4].HasValue() ? " hinted" : ""));
            } else if (id == Kestrel_Const::TIPS_CHANGE) {
                heard.push_back(fmt::format("tips {:+}", objs.Get<int>(0)));
            } else if (id == Kestrel_Const::TIP_REPORT || id == Kestrel_Const::THEME_COMPLETED) {
                heard.push_back(objs.Get<std::string>(0));
            }
        }
        Lines heard;
    };

    ModeFixture() {
        Add("home/home_list", R"({"use": "Modes/HomeList", "MainScript": {"mode": "casino"}})");
        Add("item/home_item", R"({"use": "Assets/Fool/Prefabs/item/home_item"})");
        Add("item/home_item_ad", R"({"use": "Modes/HomeItemAd"})");
        Add("game/game_main", R"({"use": "Modes/GameMain"})");
        for (const char* level : {"game/level/lv5", "game/level/lv6", "game/JigsawGame"}) {
            Add(level, R"({"use": "Modes/Level", "ProbeLevel": {"piece": "stage"}})");
        }
        Add("dialog/tip_dialog", R"({"use": "Modes/TipDialog"})");
        Add("dialog/get_tip_dialog", R"({"use": "Modes/GetTipDialog"})");
        Add("dialog/skip_dialog", R"({"use": "Modes/SkipDialog"})");
        Add("dialog/reward_dialog", R"({"use": "Modes/RewardDialog"})");
        AddOverDialog("WaveOverDialog", R"("lightImg": "wave", "progressObj": "progress")",
                      R"({"name": "wave", "Image": {"fill": "bottom"}}, {"name": "text", "Text": {}})");
        engine->AddContent("Assets/Probe/Texts/en.json", Content::Read("Assets/Fool/Texts/en.json"));
    }

    void Add(std::string_view name, std::string_view json) {
        engine->AddContent(fmt::format("Assets/Probe/Prefabs/{}.prefab", name), json);
    }

    void AddOverDialog(std::string_view component, std::string_view fields, std::string_view nodes) {
        Add("dialog/over_dialog", fmt::format(R"({{"use": "Modes/OverDialog", "{}": {{"animationObj": "panel",
            "title": "title", "handObj": "hand", "btn_video": "videoLabel", "adImg": "videoSign",
            "adBtn": ["UI/tick.svg", "UI/cross.svg"], {}}}, "set": {{"progress": {{"children": [{}]}}}}}})",
                                              component, fields, nodes));
    }

    static ModeConfig ProbeConfig() {
        return {.type = "casino",
                .FLAG = "probe",
                .folder = "Assets/Probe",
                .ResList = {5, 6, 7},
                .jigsaws = {7},
                .firstLanguage = "en"};
    }

    /// Boots, and shows a mode's home list in front of everything; with `asked`, the application asks for
    /// that level as the list opens, as it does when the player goes straight on to a mode's level.
    void Enter(int tips, ModeConfig config = ProbeConfig(), std::optional<int> asked = {}) {
        Install(tips, std::move(config));
        OpenList(asked);
    }

    /// Boots, with the mode ready to open.
    void Install(int tips, ModeConfig config = ProbeConfig()) {
        Boot();
        const std::string type = config.type;
        // The game installs its own modes.
        if (type != "fool" && type != "storm" && type != "mom")
            Module::Install(std::make_unique<Module>(std::move(config)));
        mode = &Module::Named(type);
        mode->link.AddHits(tips - mode->link.GetHits());
        Kestrel::KestrelConector::I().RegisterMessageListerner(&spy);
    }

    void OpenList(std::optional<int> asked = {}) {
        if (list) list->Destroy();
        list = Template::Load(mode->paths.HomeList()).Instantiate(&Scene::I().Canvas());
        Step(1);
        if (asked) Kestrel::KestrelConector::I().SendMessage(Kestrel_Const::THEME_LEVEL_ENTER, {*asked});
        Step(2);
    }

    void Play(int listIndex) {
        Kestrel::KestrelConector::I().SendMessage(Kestrel_Const::THEME_LEVEL_ENTER, {listIndex});
        Step(3);
    }

    /// Takes no time, so that two presses can fall in one step.
    void Press(std::string_view button) const { list->Find(button)->Get<Button>()->onClick(); }
    void PressAndWait(std::string_view button) {
        Press(button);
        Wait(1.2f);
    }
    std::string TextAt(std::string_view path) const { return list->Find(path)->Get<Text>()->GetText(); }
    int Dialogs() const { return list->Find("dialogs")->ChildCount(); }
    Lines Heard() { return std::exchange(spy.heard, {}); }

    Spy spy;
    Module* mode = nullptr;
    Ref<Node> list;
};

}  // namespace tricklet::Modes
