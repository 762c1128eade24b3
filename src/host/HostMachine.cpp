/*
 * Drives the Library for whoever embeds it. Step collects what the agent has queued and takes each
 * delivery to the game's callbacks or to the functions in the Setup. The other methods change or
 * read the agent under its own lock, and what they queue goes out with a later Step. Where both
 * locks are needed, the delivery lock is taken first and the agent's inside it; the opposite order
 * could deadlock with Step.
 */
#include "host/HostMachine.h"

#include <algorithm>

#include "host/Library.h"

namespace tricklet::Host {
namespace {

/// Takes each delivery to the game or to the machine.
struct Courier {
    const Library& library;
    const Setup& machine;

    void operator()(const Push& push) const {
        // The callback is looked up for each delivery. With none registered the push is dropped,
        // not kept for later.
        if (!library.onMessage) return;
        // No text and an empty text differ for the game: the first arrives as Nothing with a null
        // pointer, the second as Text of size 0.
        if (!push.text) {
            return library.onMessage(push.key, push.state, nullptr, 0,
                                     static_cast<std::uint8_t>(DataType::Nothing));
        }
        library.onMessage(push.key, push.state, reinterpret_cast<const std::uint8_t*>(push.text->data()),
                          static_cast<std::int32_t>(push.text->size()),
                          static_cast<std::uint8_t>(DataType::Text));
    }
    void operator()(const Answer& answer) const {
        if (!library.onAnswer) return;
        library.onAnswer(answer.key, answer.token, answer.record.empty() ? nullptr : answer.record.data(),
                         static_cast<std::int32_t>(answer.record.size()));
    }
    void operator()(const Notice& notice) const {
        if (machine.showNotice) machine.showNotice(notice.line);
    }
    void operator()(const Link& link) const {
        if (machine.openLink) machine.openLink(link.address);
    }
    void operator()(const Focus& focus) const {
        if (machine.setFocus) machine.setFocus(focus.focused);
    }
    void operator()(const Quit&) const {
        if (machine.quit) machine.quit();
    }
};

void Reset(Setup setup) {
    Library& library = Library::I();
    // Waits for a running round of deliveries to end before the callbacks and the agent are
    // replaced. The old agent's queue, kept messages and counters go with it.
    const std::scoped_lock lock(library.deliveryLock);
    library.onMessage = nullptr;
    library.onAnswer = nullptr;
    Library::WithAgent([&](Agent& agent) { agent = Agent(std::move(setup)); });
}

}  // namespace

Machine::Machine(Setup setup) { Reset(std::move(setup)); }

// An empty Setup also lets go of the embedder's functions, which may refer to objects that are
// about to be destroyed.
Machine::~Machine() { Reset({}); }

void Machine::Step(float seconds) {
    Library& library = Library::I();
    const std::scoped_lock lock(library.deliveryLock);
    // The agent's lock is let go first, because the game may call back in from any delivery.
    const std::vector<Delivery> due = Library::WithAgent([&](Agent& agent) { return agent.Step(seconds); });
    // The setup is read by reference without the agent's lock. Reset, which replaces it, needs the
    // delivery lock that is held here.
    const Courier courier{library, library.agent.GetSetup()};
    for (const Delivery& delivery : due) std::visit(courier, delivery);
}

void Machine::Override(std::string_view json) {
    Library::WithAgent([&](Agent& agent) { agent.GetSettings().Override(json); });
}

void Machine::SetRemoteParameter(const std::string& name, const std::string& text) {
    Library::WithAgent([&](Agent& agent) { agent.GetSettings().remoteParameters[name] = text; });
}

void Machine::ClearRemoteParameters() {
    Library::WithAgent([](Agent& agent) { agent.GetSettings().remoteParameters.clear(); });
}

void Machine::SetVideoMode(VideoMode mode) {
    // The mode is read when the game asks for a video, not when the answer is delivered, so a
    // change does not touch answers already queued.
    Library::WithAgent([&](Agent& agent) { agent.GetSettings().video = mode; });
}

void Machine::PressVolume(VolumeKey key) {
    Library::WithAgent([&](Agent& agent) { agent.PressVolume(key); });
}

void Machine::Push(std::int32_t key, std::int32_t state, const std::string& text) {
    Library::WithAgent([&](Agent& agent) { agent.Send({key, state, text}); });
}

float Machine::ShownBannerHeight() const {
    return Library::WithAgent([](Agent& agent) { return agent.ShownBannerHeight(); });
}

std::vector<Received> Machine::ReceivedMessages() const {
    // The list is copied while the agent is locked, so the caller's copy does not change as more
    // messages come in.
    return Library::WithAgent([](Agent& agent) { return agent.Messages(); });
}

bool Machine::HasReceived(std::int32_t key, std::string_view text) const {
    return Library::WithAgent([&](Agent& agent) {
        return std::ranges::any_of(agent.Messages(), [&](const Received& message) {
            // An empty text is found in any string, so without one the key alone decides. If
            // messages are not kept, nothing matches.
            return message.key == key && message.text.find(text) != std::string::npos;
        });
    });
}

}  // namespace tricklet::Host
