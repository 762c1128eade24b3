#include "app/ui/MessageCell.h"
#include "app/ui/OptionsPool.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet {

/// Shows the text that it is opened with as a toast, and stays until its opener hides it.
class WarningPanel : public Kestrel::UIPanelBase {
    /// Seconds.
    static constexpr float kFade = 0.5f, kStay = 1;

    /// Toasts stand beside the panel and may outlast it, and so does their pool.
    struct Toasts : Object {
        std::optional<OptionsPool<MessageCell>> pool;

        void PutBack(Ref<MessageCell> cell) {
            cell->SetActive(false);
            pool->PushOne(cell);
        }
    };

    Template textMessObj;
    Ref<Node> centerPos;
    std::string message;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("textMessObj", textMessObj)("centerPos", centerPos);
    }
    void Show(const Kestrel::Args& para) override {
        message = para.Get<std::string>(0);
        UIPanelBase::Show(para);
    }
    void UpdatePanel() override {
        Toasts& toasts = Shared<Toasts>();
        if (!toasts.pool) toasts.pool.emplace(textMessObj);
        const Ref<MessageCell> cell = toasts.pool->PopOne();
        cell->GetNode().SetParent(GetNode().Parent(), Keep::LocalPose);
        cell->SetActive(true);
        cell->UpdateValue(message);
        cell->BeginAnimation(centerPos->Position(), {&toasts, &Toasts::PutBack}, kFade, kStay, kFade);
    }
};
TRICKLET_COMPONENT(WarningPanel);

}  // namespace tricklet
