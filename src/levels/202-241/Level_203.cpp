#include <array>
#include <cstdint>
#include <numeric>

#include "levels/kit/Puzzle.h"

namespace tricklet {
namespace {

enum Operator { kAdd, kSubtract, kMultiply, kDivide };

/// A value kept exactly, as a fraction in lowest terms with a positive denominator.
struct Fraction {
    std::int64_t num = 0, den = 1;

    static Fraction Of(std::int64_t n, std::int64_t d) {
        if (d < 0) n = -n, d = -d;
        const std::int64_t common = std::gcd(n, d);
        return {n / common, d / common};
    }
    friend Fraction Apply(Fraction a, int op, Fraction b) {
        switch (op) {
            case kAdd: return Of(a.num * b.den + b.num * a.den, a.den * b.den);
            case kSubtract: return Of(a.num * b.den - b.num * a.den, a.den * b.den);
            case kMultiply: return Of(a.num * b.num, a.den * b.den);
            default: return Of(a.num * b.den, a.den * b.num);
        }
    }
    friend auto operator<=>(Fraction a, Fraction b) { return a.num * b.den <=> b.num * a.den; }
    friend bool operator==(Fraction a, Fraction b) = default;
};

}  // namespace

/// Five stages against a countdown. Each shows two sums, and the side with the larger one must be tapped;
/// a wrong side, or the clock running down, starts the level over with new sums. The sums change every time
/// but the winning sides do not: `resultArray`, which the stage marks point out.
///
/// Sums are worked out exactly, division included, and two sums of the same value are never shown together,
/// so the larger one is always plain.
class Level_203 : public Puzzle {
    static constexpr const char* timeGuide = "00:00:0{}";
    static constexpr int kStages = 5;
    /// The side that holds the larger sum in each stage: 0 left, 1 right.
    static constexpr std::array<int, kStages> resultArray{0, 1, 0, 0, 1};
    /// How the operators are written, by index.
    static constexpr std::array<const char*, 4> opeStr{"+", "\u2212", "\u00D7", "\u00F7"};
    struct Sum {
        std::string text;
        Fraction value;
        int last = 0;
    };

    Ref<OperateCell> leftCell, rightCell;
    Ref<Text> leftText, rightText, guideText;
    std::vector<Ref<Node>> stateImgs, stateWinImgs;
    float limitTime = 4;

    int gameIndex = 0, curResut = 0;
    /// The side tapped last, for the whole life of the level.
    int tempChoose = 0;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("leftCell", leftCell)("rightCell", rightCell)("leftText", leftText)("rightText", rightText);
        f("guideText", guideText)("stateImgs", stateImgs)("stateWinImgs", stateWinImgs)("limitTime",
                                                                                        limitTime);
        f.State("gameIndex", gameIndex)("curResut", curResut)("timmer", timmer);
    }
    void Init() override {
        Puzzle::Init();
        Activate(stateImgs);
        Deactivate(stateWinImgs);
        gameIndex = 0;
        curResut = resultArray[0];
        timmer = limitTime;
        InitText();
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (mask) return;
        timmer -= Time::kStep;
        guideText->SetText(fmt::format(timeGuide, static_cast<int>(timmer)));
        if (timmer <= 1) Lose();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || mask || win) return;
        if (cell == leftCell) {
            tempChoose = 0;
        } else if (cell == rightCell) {
            tempChoose = 1;
        }
        if (tempChoose != curResut) {
            Lose();
            return;
        }
        Deactivate(stateImgs.at(gameIndex));
        Activate(stateWinImgs.at(gameIndex));
        if (++gameIndex < kStages) {
            curResut = resultArray[gameIndex];
            timmer = limitTime;
            InitText();
        } else {
            Solve({}, 1);
        }
    }

    void Lose() {
        mask = true;
        Fail();
        StartRoutine(WaitInit(1));
    }

    /// Two sums of the stage's kind, the larger on the answer side.
    void InitText() {
        const Sum first = MakeSum(0);
        Sum second = MakeSum(first.last);
        while (second.value == first.value) second = MakeSum(first.last);
        const bool firstWins = first.value > second.value;
        const Sum& larger = firstWins ? first : second;
        const Sum& smaller = firstWins ? second : first;
        (curResut == 0 ? leftText : rightText)->SetText(larger.text);
        (curResut == 0 ? rightText : leftText)->SetText(smaller.text);
    }
    /// One number in the first stage, two in the second and third, three after. Each number differs from the
    /// one before it, `before` for the first of them (0 for none).
    Sum MakeSum(int before) const {
        const int count = gameIndex == 0 ? 1 : gameIndex < 3 ? 2 : 3;
        std::vector<int> ops;
        for (int i = 1; i < count; ++i) {
            ops.push_back(gameIndex == 1   ? Random::Int(0, 2)
                          : gameIndex == 2 ? Random::Int(2, 4)
                                           : Random::Int(0, 4));
        }
        std::vector<int> numbers;
        for (int i = 0; i < count; ++i) {
            int number = 0;
            do number = Random::Int(1, 100);
            while (number == before);
            numbers.push_back(before = number);
        }
        Sum sum{std::to_string(numbers[0]), Fraction::Of(numbers[0], 1)};
        for (int i = 0; i < std::ssize(ops); ++i)
            sum.text += opeStr.at(ops[i]) + std::to_string(numbers[i + 1]);
        sum.value = Value(numbers, ops);
        sum.last = numbers.back();
        return sum;
    }
    /// Multiplying and dividing before adding and taking away.
    static Fraction Value(const std::vector<int>& numbers, const std::vector<int>& ops) {
        const auto n = [&](int i) { return Fraction::Of(numbers.at(i), 1); };
        if (ops.empty()) return n(0);
        if (ops.size() == 1) return Apply(n(0), ops[0], n(1));
        const auto binds = [](int op) { return op == kMultiply || op == kDivide; };
        if (!binds(ops[0]) && binds(ops[1])) return Apply(n(0), ops[0], Apply(n(1), ops[1], n(2)));
        return Apply(Apply(n(0), ops[0], n(1)), ops[1], n(2));
    }
};
TRICKLET_COMPONENT(Level_203);

}  // namespace tricklet
