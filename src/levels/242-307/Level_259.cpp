#include <charconv>
#include <map>

#include "engine/Log.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The digits `threeCell` and `sixCell` are words of the question, laid out with it in every language. A
/// press on a digit's place (`threeCheck`, `sixCheck`, which lie under them) picks the digit up; let go on
/// the other digit's place, the two trade places for good: the `hideMans` go, the `hideApples` come, every
/// apple of `cellTrans` (each named by its index) goes home and nobody holds one. Let go anywhere else, it
/// slides back.
///
/// A man is a piece named "man" and his index k. An apple let go on him (or on an apple he holds) is his, and
/// his apples sit at `manAppleAns` 2k and 2k + 1; a third, or an apple let go on no man, is a cross and
/// slides home. Picking an apple up takes it back. Once the digits have traded, the level is won as soon as
/// more than two men have been given apples and each of them holds two.
class Level_259 : public Puzzle {
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr std::size_t kApplesEach = 2, kFewestMen = 3;
    static constexpr std::string_view kMan = "man";

    Ref<OperateCell> threeCell, sixCell, threeCheck, sixCheck;
    std::vector<Ref<Node>> cellTrans, hideMans, hideApples, manAppleAns;

    /// Each man who has been given apples since the swap, by name, with his apples by index.
    std::map<std::string, std::vector<std::size_t>> manAppPairs;
    /// Who holds each apple that is held.
    std::map<std::size_t, std::string> appleManPairs;
    /// The digits have traded places.
    bool canWin = false;
    /// A piece sliding back, by id: picking it up or putting it anywhere stops the slide.
    std::map<ObjectId, RoutineHandle> slides;

    void Bind(Fields& f) override {
        f("threeCell", threeCell)("sixCell", sixCell)("threeCheck", threeCheck)("sixCheck", sixCheck);
        f("cellTrans", cellTrans)("hideMans", hideMans)("hideApples", hideApples)("manAppleAns", manAppleAns);
        f.State("canWin", canWin)("menServed", menServed_);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        CheckMen(content);
    }
    /// A man's name must give him two places in `manAppleAns`.
    void CheckMen(const Ref<Node>& node) {
        for (const Ref<Node>& child : node->Children()) {
            if (child->Name().starts_with(kMan) && child->Get<OperateCell>() && !ManIndex(child->Name()))
                Log::Error("\"{}\" is no man of manAppleAns, which has places for {}", child->Name(),
                           manAppleAns.size() / kApplesEach);
            CheckMen(child);
        }
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        // The digits' homes are their places in the sentence, which the frame has laid out by now.
        Settle({threeCell, sixCell});
        ApplesHome();
        Activate(hideMans);
        Deactivate(hideApples);
        threeCheck->GetNode().SetHittable(true);
        sixCheck->GetNode().SetHittable(true);
    }
    void ApplesHome() {
        Settle(cellTrans);
        for (const Ref<Node>& apple : cellTrans) apple->SetHittable(true);
        manAppPairs.clear();
        appleManPairs.clear();
        menServed_ = 0;
    }

    void OnPress() override {
        Puzzle::OnPress();
        if (!target) return;
        if (target == threeCheck) target = threeCell;
        if (target == sixCheck) target = sixCell;
        Hold(target);
        if (const std::optional<std::size_t> apple = IndexInName(target, cellTrans.size())) TakeBack(*apple);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask) return;
        if (target == threeCell || target == sixCell) {
            DropDigit();
        } else if (const std::optional<std::size_t> apple = IndexInName(target, cellTrans.size())) {
            if (!Give(*apple)) {
                Fail(target);
                Slide(target, HomeOf(target));
            }
        }
        if (canWin && manAppPairs.size() >= kFewestMen &&
            std::ranges::all_of(manAppPairs,
                                [](const auto& man) { return man.second.size() >= kApplesEach; })) {
            Solve(content);
        }
    }

    /// A digit let go on the other's place swaps the numbers of the question, and so the scene.
    void DropDigit() {
        const Ref<OperateCell> otherPlace = target == threeCell ? sixCheck : threeCheck;
        const Vec2 at = target->Position();
        if (UiHitted(at, 0) != otherPlace && UiHitted(at, 1) != otherPlace) {
            Slide(target, HomeOf(target));
            return;
        }
        canWin = true;
        threeCheck->GetNode().SetHittable(false);
        sixCheck->GetNode().SetHittable(false);
        const Vec2 threeHome = HomeOf(threeCell), sixHome = HomeOf(sixCell);
        Hold(threeCell);
        Hold(sixCell);
        threeCell->SetPosition(sixHome);
        sixCell->SetPosition(threeHome);
        Deactivate(hideMans);
        Activate(hideApples);
        ApplesHome();
        Cue("swapped");
    }

    /// An apple let go on a man who holds fewer than two.
    bool Give(std::size_t apple) {
        std::string manName = NameOf(UiHitted(target->Position(), 1));
        if (manName.find(kMan) == std::string::npos) {
            if (const Ref<OperateCell> below = UiHitted(target->Position(), 2)) manName = NameOf(below);
        }
        const std::optional<std::size_t> k = ManIndex(manName);
        if (!k) return false;
        TakeBack(apple);
        std::vector<std::size_t>& his = manAppPairs[manName];
        if (his.size() >= kApplesEach) return false;
        his.push_back(apple);
        appleManPairs[apple] = manName;
        for (std::size_t i = 0; i < his.size(); ++i)
            cellTrans[his[i]]->SetPosition(manAppleAns[(kApplesEach * *k) + i]->Position());
        Count();
        return true;
    }
    /// The apple is nobody's now; the man it was taken from keeps his place in the reckoning.
    void TakeBack(std::size_t apple) {
        const auto held = appleManPairs.find(apple);
        if (held == appleManPairs.end()) return;
        std::erase(manAppPairs[held->second], apple);
        appleManPairs.erase(held);
        Count();
    }

    /// The index k of a man's name "man<k>", when it has places in `manAppleAns`.
    std::optional<std::size_t> ManIndex(std::string_view name) const {
        if (!name.starts_with(kMan)) return {};
        const std::string_view digits = name.substr(kMan.size());
        std::size_t k = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return {};
        if (kApplesEach * k + kApplesEach > manAppleAns.size()) return {};
        return k;
    }
    static std::string NameOf(const Ref<OperateCell>& piece) { return piece ? piece->GetNode().Name() : ""; }

    void Settle(const Nodes& pieces) {
        for (const Ref<Node>& piece : pieces) {
            Hold(piece);
            piece->SetPosition(HomeOf(piece));
        }
    }
    void Slide(const Ref<Node>& piece, Vec2 to) {
        Hold(piece);
        slides[piece.Id()] = Glide(piece, to, kSlideSeconds);
    }
    void Hold(const Ref<Node>& piece) {
        if (const auto slide = slides.find(piece.Id()); slide != slides.end()) {
            slide->second.Stop();
            slides.erase(slide);
        }
    }

    void Count() {
        menServed_ = static_cast<int>(std::ranges::count_if(
            manAppPairs, [](const auto& man) { return man.second.size() >= kApplesEach; }));
    }
    /// For scripts: the men who hold two apples.
    int menServed_ = 0;
};
TRICKLET_COMPONENT(Level_259);

}  // namespace tricklet
