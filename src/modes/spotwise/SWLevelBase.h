#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "framework/widgets/TextBlend.h"
#include "modes/spotwise/SWItems.h"

namespace tricklet::Spotwise {

/// What a level tells the play screen.
class ILevelDelegate {
public:
    /// The target was tapped: the buttons rest until the win.
    virtual void OnClickedTarget() = 0;
    /// The find has played.
    virtual void OnWin() = 0;
    /// Behind the play area, for a level's own background.
    virtual Ref<Node> BackgroundContent() = 0;
    /// The level is at a dead end that only a restart leaves: the restart button beckons.
    virtual void PointAtRestart() = 0;

protected:
    ~ILevelDelegate() = default;
};

/// The question above a level's picture, which stays its size when the picture shrinks.
///
/// Fields: "content" (the block that moves under the play screen's top bar), "_queText", "showTitle".
class SWLevelLanguageBase : public Component {
public:
    void Bind(Fields& f) override;
    /// Shows the level's question, and answers its height.
    virtual float Init(const std::string& lvName);
    virtual void AddTexTrans(const std::vector<Ref<Node>>& transforms);
    /// Undoes the level's scale on the texts.
    virtual void RepaireTextSize(float scale);
    /// Puts the question under the play screen's top bar.
    virtual void UpdatePos();
    virtual void UpdateQueTextAlign();
    virtual void UpdatePanel();
    /// Where the question stands on the screen.
    Vec2 TextPosition() const { return _queText->Position(); }

protected:
    Ref<Node> content;
    Ref<Kestrel::TextBlend> _queText;
    std::vector<Ref<Node>> texTrans;
    Vec2 preferredSize;

private:
    std::string _lvName;
    bool showTitle = true;
};

/// A Spotwise level: one picture with one hidden target, found by a tap. A level class adds its trick
/// by overriding the hooks; docs/spotwise.md says how to write one.
///
/// Fields: "target", "content" (the scene), "topAn" and "bottomAn" (the picture's top and bottom edge),
/// "multipleDrag" (one dragged thing for each finger), "bgView" (a background for behind the play area).
class SWLevelBase : public PointerHandler {
public:
    void Bind(Fields& f) override;
    /// Once, as the play screen puts the level up.
    void Show(ILevelDelegate& levelDelegate);
    Ref<SWTargetControl> Target() const { return target; }
    Ref<Node> MainContent() const { return content; }
    /// Nothing more can happen but a restart: the play screen points at its restart button.
    void PointAtRestart();

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    /// The first activation. An override runs this first.
    void Start() override;
    /// The shake test. An override of its own replaces it.
    void Update() override;
    /// The destruction. An override runs this first.
    void OnDestroy() override;
    /// A jolt of the phone, while `openShark` is set.
    virtual void SharkDevice() {}
    /// The target was tapped.
    virtual void OnTargetClicked();

    /// The first thing being dragged, or none. Setting it moves the thing to the front of the list.
    Ref<SWDragItem> DraggingItem() const;
    void SetDraggingItem(Ref<SWDragItem> item);
    /// Ends the drags of that finger; -1 is the finger of the first thing dragged.
    void EndDragItem(int pointerId);
    void DelayDoAction(std::function<void()> action, float delaySec);

    bool openShark = false;
    Ref<Node> thisRectTran;
    Ref<SWTargetControl> target;
    Ref<Node> topAn, bottomAn, content;
    Ref<SWLevelLanguageBase> languageBase;

private:
    void Awake() override;
    void ShakeTest();

    Vec3 previousAcc, currentAcc;
    bool accRead_ = false;
    float dAccY = 0;
    std::vector<Ref<SWDragItem>> _draggingList;
    ILevelDelegate* _delegate = nullptr;
    float playContentHeight = 0;
    bool multipleDrag = false;
    Ref<Node> bgView;
};

}  // namespace tricklet::Spotwise
