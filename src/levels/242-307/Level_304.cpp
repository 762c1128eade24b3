#include <cmath>
#include <string>

#include "app/widgets/TimmerText.h"
#include "engine/Log.h"
#include "engine/physics/Body.h"
#include "level/actors/RabbitCollision.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A stack of books drifts sideways on its own, the higher ones further, while the pad's left and right
/// buttons move the base under it. Moving the base one way sets the stack drifting the other way, so it is
/// kept up by moving to and fro. `winLimit` seconds without a book on the floor win; a book on the floor
/// restarts the level.
///
/// The books are bodies under the canvas: `books[0]`, `[1]`, `[2]` and, when there are five, `[4]` drift, and
/// `books[3]` is the base, which nothing pushes. The floor's relay judges every name that contains "book".
class Level_304 : public ArcadePuzzle {
    enum Face { kCalm, kFailed, kWorried };
    static constexpr size_t kBase = 3, kHighest = 4;

    std::vector<Ref<Node>> books;
    Ref<RabbitCollision> planeCol;
    Ref<OperateMove> operateMove;
    Ref<Image> manFace;
    Ref<TimmerText> timmerText;
    /// In the order of `Face`.
    std::vector<Sprite> sprites;
    float rootMoveSp = 60, secBookMoveSp = 110, topBookMoveSp = 160, highMoveSp = 210, manMoveSp = 300;
    float onceAdd = 0.02f, autoSp = 0.6f, winLimit = 5;
    /// How far the highest book may lean out over the base, in screen pixels, before the face worries.
    float worryLean = 120;

    bool canMove = true, dirDown = false;
    float side = 0, autoDir = 1, dirAdd = 0, timmer = 0;
    /// What `Lean` last measured.
    float lean = 0;
    Face face = kCalm;
    std::vector<Vec2> oriPos;

    void Bind(Fields& f) override {
        f("books", books)("planeCol", planeCol)("operateMove", operateMove)("manFace", manFace);
        f("sprites", sprites)("rootMoveSp", rootMoveSp)("secBookMoveSp", secBookMoveSp);
        f("topBookMoveSp", topBookMoveSp)("highMoveSp", highMoveSp)("manMoveSp", manMoveSp)("onceAdd",
                                                                                            onceAdd);
        f("autoSp", autoSp)("winLimit", winLimit)("timmerText", timmerText)("worryLean", worryLean);
        f.State("canMove", canMove)("auto", autoDir)("timmer", timmer)("lean", lean)("face", face);
    }
    void Start() override {
        planeCol->TriggetAction.Connect(this,
                                        [this](const std::string& name) { TarCol_TriggetAction(name); });
        operateMove->LeftCallBack.Connect(this, [this] { LeftBtnCLick(); });
        operateMove->RightCallBack.Connect(this, [this] { RightBtnCLick(); });
    }
    void Init() override {
        ArcadePuzzle::Init();
        if (books.size() <= kBase || sprites.size() <= kWorried) {
            Log::Error("the stack needs at least four books, the base fourth, and three faces");
            mask = true;
            return;
        }
        canMove = true;
        ShowFace(kCalm);
        side = 0;
        timmer = 0;
        timmerText->SetValue("0");
        autoDir = Random::Float(-1, 1);
        if (oriPos.empty()) {
            for (const Ref<Node>& book : books) oriPos.push_back(book->Position());
        }
        for (size_t i = 0; i < books.size(); ++i) {
            books[i]->SetRotation(0);
            if (const Ref<Body> body = books[i]->Get<Body>()) {
                body->SetVelocity({});
                body->SetAngularVelocity(0);
            }
            books[i]->SetPosition(oriPos[i]);
        }
        Lean();
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win || !canMove) return;
        timmer += Time::kStep;
        timmerText->SetValue(std::to_string(static_cast<int>(timmer)));
        if (timmer >= winLimit) Solve(content);

        side += autoDir > 0 ? Time::kStep * autoSp : -Time::kStep * autoSp;
        if (dirDown) {
            dirDown = false;
            side += dirAdd;
        }
        Advance(books[0], Axis::x, side * rootMoveSp);
        Advance(books[1], Axis::x, side * secBookMoveSp);
        Advance(books[2], Axis::x, side * topBookMoveSp);
        if (books.size() > kHighest) Advance(books[kHighest], Axis::x, side * highMoveSp);
        side = 0;
        if (!win) ShowFace(Lean() > worryLean ? kWorried : kCalm);
    }

    void LeftBtnCLick() {
        if (mask || win) return;
        autoDir = 1;
        dirAdd = onceAdd;
        dirDown = true;
        Advance(books[kBase], Axis::x, -Time::kStep * manMoveSp);
    }
    void RightBtnCLick() {
        if (mask || win) return;
        autoDir = -1;
        dirAdd = -onceAdd;
        dirDown = true;
        Advance(books[kBase], Axis::x, Time::kStep * manMoveSp);
    }
    void TarCol_TriggetAction(const std::string& name) {
        if (name.find("book") == std::string::npos || mask) return;
        canMove = false;
        mask = true;
        ShowFace(kFailed);
        FailAndRestart(content);
    }
    void ShowFace(Face shown) {
        face = shown;
        manFace->SetSprite(sprites[face]);
    }
    /// How far the highest book stands out over the base, either way.
    float Lean() {
        const Ref<Node>& highest = books.size() > kHighest ? books[kHighest] : books[kBase - 1];
        lean = std::abs(Along(Axis::x, highest) - Along(Axis::x, books[kBase]));
        return lean;
    }
};
TRICKLET_COMPONENT(Level_304);

}  // namespace tricklet
