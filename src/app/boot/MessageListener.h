#pragma once

#include <queue>

#include "engine/Shared.h"
#include "framework/Manager.h"
#include "sdk/bridge/Message.h"

namespace tricklet {

/// The game's one subscriber to the native side's pushes. It handles one a step, oldest first.
class MessageListener : public Kestrel::Manager, public HostSDK::IMessageCallback {
public:
    static MessageListener& I() { return Shared<MessageListener>(); }

    void OnMessageReceived(const HostSDK::Message& message) override { messageQueue_.push(message); }

protected:
    void Init() override;
    void Disposeable() override;

private:
    Routine Dequeue();
    void HandleOldest();
    void HandleStartReply(const HostSDK::Message& message);

    std::queue<HostSDK::Message> messageQueue_;
};

}  // namespace tricklet
