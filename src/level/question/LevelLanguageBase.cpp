/*
 * Measures and places a level's question. Init stores the text, lays it out and returns its
 * height; RepaireTextSize relies on that height to undo the level's scaling, and UpdatePos moves
 * content to the play panel's anchor.
 */
#include "level/question/LevelLanguageBase.h"

#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {

TRICKLET_COMPONENT(LevelLanguageBase);

void LevelLanguageBase::Bind(Fields& f) { f.Optional("content", content).Optional("_queText", queText); }

float LevelLanguageBase::Init(const LevelInfo& guide) {
    question = guide.question;
    UpdatePanel();
    if (!queText) return 0;
    AddTexTrans({queText});
    return preferredSize.y;
}

void LevelLanguageBase::AddTexTrans(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node> node : nodes) {
        if (std::ranges::find(texTrans, node) == texTrans.end()) texTrans.push_back(node);
    }
}

void LevelLanguageBase::RepaireTextSize(float scale) {
    for (const Ref<Node> node : texTrans) node->SetScale(1 / scale);
    // The offset is in the level's scaled units: a height of 200 at scale 0.5 gives -200, which is
    // 100 on screen.
    if (queText) queText->SetAnchoredPosition({0, -preferredSize.y / 2 / scale});
}

void LevelLanguageBase::UpdatePos() {
    const auto anchor = AskPlayPanel<Ref<Node>>(PlayQuery::QuestionAnchor);
    // Without content or an anchor, placed is not raised either.
    if (!content || !anchor) return;
    content->SetSize({1, 1});
    content->SetPosition((*anchor)->Position());
    placed();
}

void LevelLanguageBase::UpdatePanel() {
    if (!queText) return;
    queText->SetFontSize(kFontSize);
    queText->SetText(question);
    UpdateQueTextAlign();
}

void LevelLanguageBase::UpdateQueTextAlign() {
    const bool arabic = LanguageManager::I().IsArabic();
    preferredSize = queText->PreferredSize();
    const bool wraps = preferredSize.x > kLineWidth;
    // A question that fits in 920 units is centred; a longer one starts at the side its script is
    // read from.
    queText->SetAlignment(!wraps ? Align::Centre : arabic ? Align::Right : Align::Left);
    queText->GetNode().SetHeight(preferredSize.y);
    queText->SetAnchoredPosition({0, -preferredSize.y / 2});
}

}  // namespace tricklet
