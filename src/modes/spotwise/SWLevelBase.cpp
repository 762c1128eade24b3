/*
 * Puts a level on the play screen, fits it to the room there, and turns taps, drags and jolts into
 * the level's events. Show comes from the play screen and stores the delegate, through which a tap
 * on the target later reports the find and then the win. The question's height decides the play
 * area, and the play area decides the level's scale, so Show's steps depend on their order. Drag
 * events share _draggingList, whose first entry decides which finger counts when multipleDrag is
 * off.
 */
#include "modes/spotwise/SWLevelBase.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"

namespace tricklet::Spotwise {

TRICKLET_COMPONENT(SWLevelLanguageBase);
TRICKLET_COMPONENT(SWLevelBase);

namespace {

/// Above this width a question lines up with its reading side rather than the middle.
constexpr float kCentredWidth = 920;
constexpr float kTitleSize = 64;
/// A rise of one axis of the acceleration within a step, in g, that counts as a shake.
constexpr float kShake = 0.8f;

}  // namespace

// The question

void SWLevelLanguageBase::Bind(Fields& f) {
    f.Optional("content", content).Optional("_queText", _queText)("showTitle", showTitle);
}

// UpdatePanel has to run first, as it measures the preferredSize that is answered here. Without a
// question text the height is 0.
float SWLevelLanguageBase::Init(const std::string& lvName) {
    _lvName = lvName;
    UpdatePanel();
    if (!_queText) return 0;
    AddTexTrans({&_queText->GetNode()});
    return preferredSize.y;
}

void SWLevelLanguageBase::AddTexTrans(const std::vector<Ref<Node>>& transforms) {
    for (const Ref<Node>& transform : transforms) {
        if (!std::ranges::count(texTrans, transform)) texTrans.push_back(transform);
    }
}

// The scale must not be 0. At 0.8 a question 100 high gets scale 1.25 and y -62.5, which the
// level's own scale brings back to 1 and -50, the place UpdateQueTextAlign gave it.
void SWLevelLanguageBase::RepaireTextSize(float scale) {
    if (texTrans.empty()) return;
    for (const Ref<Node>& transform : texTrans) transform->SetScale(1 / scale);
    if (_queText) _queText->SetAnchoredPosition({0, -(1 / scale) * preferredSize.y / 2});
}

void SWLevelLanguageBase::UpdatePos() {
    if (!content) return;
    content->SetSize({1, 1});
    const Kestrel::Arg anchor =
        Kestrel::UIPanelManager::I().NotificationFunc(SWPlayPanel::kName, SWPlayPanel::TitleAnchor);
    if (const auto node = anchor.Find<Ref<Node>>()) content->SetPosition((*node)->Position());
}

void SWLevelLanguageBase::UpdateQueTextAlign() {
    if (!_queText) return;
    Node& title = _queText->GetNode();
    // Measured only while the size is still zero; later calls reuse the first result. The height
    // is set before Size() reads it back.
    if (preferredSize == Vec2{}) {
        title.SetHeight(Layouts::PreferredHeight(title));
        preferredSize = {_queText->PreferredSize().x, title.Size().y};
    }
    if (preferredSize.x <= kCentredWidth) {
        _queText->SetAlignment(Align::Centre);
    } else {
        const bool arabic = SWLanguageManager::CurrentLan() == SystemLanguageExtend::Arabic;
        _queText->SetAlignment(arabic ? Align::Right : Align::Left);
    }
    title.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    title.SetAnchoredPosition({0, -preferredSize.y / 2});
}

void SWLevelLanguageBase::UpdatePanel() {
    if (!_queText) return;
    _queText->SetFontSize(kTitleSize);
    _queText->SetText(showTitle ? SWLanguageManager::I().GetLevelTitle(_lvName) : std::string());
    UpdateQueTextAlign();
}

// The level

void SWLevelBase::Bind(Fields& f) {
    PointerHandler::Bind(f);
    f("target", target).Optional("topAn", topAn).Optional("bottomAn", bottomAn)("content", content);
    f("multipleDrag", multipleDrag).Optional("bgView", bgView);
    f.State("dragging", _draggingList);
}

void SWLevelBase::Awake() {
    thisRectTran = &GetNode();
    languageBase = GetNode().Get<SWLevelLanguageBase>();
}

void SWLevelBase::Show(ILevelDelegate& levelDelegate) {
    _delegate = &levelDelegate;
    if (bgView) {
        const Ref<Node> background = _delegate->BackgroundContent();
        background->SetOffsets({}, {});
        background->SetAnchors({0, 0}, {1, 1});
        bgView->SetParent(background, Keep::LocalPose);
    }
    Node& root = GetNode();
    root.SetLocalPosition({});
    root.SetAnchors({0, 0}, {1, 1});
    root.SetOffsets({}, {});
    root.SetScale(1);
    if (languageBase) {
        const float h = languageBase->Init(SWConector::I().CurrentLevel());
        Kestrel::UIPanelManager::I().Notification(SWPlayPanel::kName, SWPlayPanel::LayoutPlayArea, {h});
        // Read only now, because the play screen has just laid out the play area for a question of
        // height h.
        playContentHeight = root.Size().y;
    }
    // Shrinks but never enlarges: a height of 900 for a span of 1200 gives 0.75, and a span of 900
    // or less leaves 1. The height is nonzero only after the block above ran, so languageBase is
    // set here.
    if (topAn && bottomAn && playContentHeight != 0) {
        const float span = std::abs(bottomAn->AnchoredPosition().y - topAn->AnchoredPosition().y);
        if (playContentHeight < span) {
            const float s = playContentHeight / span;
            root.SetScale(s);
            languageBase->RepaireTextSize(s);
        }
    }
    if (openShark) {
        previousAcc = currentAcc = {};
        dAccY = 0;
        accRead_ = false;
    }
    if (languageBase) languageBase->UpdatePos();
}

void SWLevelBase::Start() {
    target->ClickedAction = [this] { OnTargetClicked(); };
}

void SWLevelBase::Update() {
    if (openShark) ShakeTest();
}

void SWLevelBase::ShakeTest() {
    const Vec3 a = Input::I().Acceleration();
    // The first reading is where the phone lies, whichever way up; only a change from it is a jolt.
    if (!std::exchange(accRead_, true)) previousAcc = a;
    // The largest signed rise of the three axes: x going from 0.1 to 1.0 gives 0.9 and counts as a
    // jolt, while the same change downwards does not.
    dAccY = std::max({a.x - previousAcc.x, a.y - previousAcc.y, a.z - previousAcc.z});
    previousAcc = currentAcc = a;
    if (dAccY > kShake) SharkDevice();
}

void SWLevelBase::OnDestroy() {
    // Show moved the background out of this level's node, so it has to be destroyed separately.
    if (bgView) bgView->Destroy();
}

void SWLevelBase::PointAtRestart() {
    if (_delegate) _delegate->PointAtRestart();
}

// The delegate hears of the tap before the ring plays, so its buttons rest meanwhile; the win
// waits for the ring to end.
void SWLevelBase::OnTargetClicked() {
    if (_delegate) _delegate->OnClickedTarget();
    target->DoFindAnim([this] {
        if (_delegate) _delegate->OnWin();
    });
}

// Climbs from the node that was hit to the nearest running drag item, stopping short of the
// level's own node.
void SWLevelBase::OnBeginDrag(const PointerEvent& event) {
    if (!_draggingList.empty() && !multipleDrag) return;
    for (Ref<Node> node = event.hit; node && node != Ref<Node>(&GetNode()); node = node->Parent()) {
        const Ref<SWDragItem> item = node->Get<SWDragItem>();
        if (!item || !item->IsRunning()) continue;
        // An item already in the list, held or still gliding back, is not taken up a second time.
        if (std::ranges::count(_draggingList, item)) return;
        _draggingList.push_back(item);
        item->StartDrag(event.finger);
        return;
    }
}

void SWLevelBase::OnDrag(const PointerEvent& event) {
    if (_draggingList.empty()) return;
    if (!multipleDrag && event.finger != _draggingList.front()->PointerId) return;
    for (const Ref<SWDragItem>& item : std::vector(_draggingList)) {
        if (item && item->PointerId == event.finger) item->MoveDelta(event.delta);
    }
}

void SWLevelBase::OnEndDrag(const PointerEvent& event) {
    if (_draggingList.empty()) return;
    if (!multipleDrag && event.finger != _draggingList.front()->PointerId) return;
    EndDragItem(event.finger);
}

void SWLevelBase::EndDragItem(int pointerId) {
    std::erase_if(_draggingList, [](const Ref<SWDragItem>& item) { return !IsLive(item); });
    if (_draggingList.empty()) return;
    if (pointerId == -1) pointerId = _draggingList.front()->PointerId;
    // Loops over a copy, because EndDrag's callback erases from the list and may run at once.
    // Until it runs the item stays listed, so without multipleDrag no new drag begins during a
    // glide back.
    for (const Ref<SWDragItem>& item : std::vector(_draggingList)) {
        if (item->PointerId != pointerId) continue;
        item->EndDrag([this, item] { std::erase(_draggingList, item); });
    }
}

Ref<SWDragItem> SWLevelBase::DraggingItem() const {
    return _draggingList.empty() ? nullptr : _draggingList.front();
}

// With A and B listed, setting B gives B, A; setting none then drops B without calling its
// EndDrag. Erasing before the insert keeps an item from being listed twice.
void SWLevelBase::SetDraggingItem(Ref<SWDragItem> item) {
    if (!item) {
        if (!_draggingList.empty()) _draggingList.erase(_draggingList.begin());
        return;
    }
    std::erase(_draggingList, item);
    _draggingList.insert(_draggingList.begin(), item);
}

void SWLevelBase::DelayDoAction(std::function<void()> action, float delaySec) {
    After(delaySec, [action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace tricklet::Spotwise
