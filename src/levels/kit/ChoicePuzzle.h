#pragma once

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level of multiple choice: tap `result`, among buttons that get new colours each time. Their captions
/// are the template's business (see Level/Choice).
class ChoicePuzzle : public Puzzle {
protected:
    void Bind(Fields& f) override { f("result", result)("btnImgs", btnImgs); }
    void Init() override {
        Puzzle::Init();
        DressButtons(btnImgs);
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }

    Ref<OperateCell> result;
    std::vector<Ref<Image>> btnImgs;
};

}  // namespace tricklet
