/*
 * Guards access to the application's side and keeps one panel source for each type number, the
 * last one added winning.
 */
#include "framework/connector/KestrelConector.h"

namespace tricklet::Kestrel {

IMessageAdapt& KestrelConector::Adapt() const {
    if (!adapt_) throw Error("the connector was used before KestrelConector::Init");
    return *adapt_;
}

void KestrelConector::AddPanelExtend(int type, std::shared_ptr<IPanelExtend> extend) {
    panelExtends_[type] = std::move(extend);
}

void KestrelConector::RemovePanelExtend(int type) {
    // The source leaves the map before `Clear` runs, so a lookup made meanwhile no longer finds
    // it.
    if (const auto entry = panelExtends_.extract(type)) entry.mapped()->Clear();
}

Template KestrelConector::GetPanelObject(int type, const std::string& panelName) {
    const auto found = panelExtends_.find(type);
    return found != panelExtends_.end() ? found->second->GetPanelObject(panelName) : Template();
}

}  // namespace tricklet::Kestrel
