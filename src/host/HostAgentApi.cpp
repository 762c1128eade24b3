/*
 * Turns the plain C entry points into calls on the one Agent that the Library holds. Pointers with
 * sizes become views and null paths become empty ones before the agent sees them. Calls for the
 * agent go through Library::WithAgent, while the two callback setters take the delivery lock
 * instead. No callback is called from here: what the agent queues waits for Machine::Step.
 */
#include "host/HostAgentApi.h"

#include <algorithm>

#include "host/Library.h"

using namespace tricklet::Host;

namespace {

// A negative size would turn into a huge unsigned length, so it counts as no bytes, as a null
// pointer does.
ByteView View(const uint8_t* bytes, int32_t size) {
    return bytes && size > 0 ? ByteView(bytes, size) : ByteView();
}

}  // namespace

// There is nothing to start: the game is let in when it posts that its scene is ready.
void HostAgent_HostStarted() {}

void HostAgent_SetMessageProxy(HostAgentMessageCallback callback) {
    // Machine::Step holds this lock through a whole round of deliveries. When another thread
    // unregisters a callback, it therefore waits for the round to end, and the old callback is not
    // called afterwards.
    const std::scoped_lock lock(Library::I().deliveryLock);
    Library::I().onMessage = callback;
}

void HostAgent_SetConnectionCallback(HostAgentAnswerCallback callback) {
    const std::scoped_lock lock(Library::I().deliveryLock);
    Library::I().onAnswer = callback;
}

void HostAgent_Share(const char* path, int32_t /*mediaType*/, int32_t /*mediaPlatform*/,
                     int32_t /*showMark*/) {
    Library::WithAgent([&](Agent& agent) { agent.Share(path ? path : ""); });
}

void HostAgent_Save(const char* path, int32_t /*mediaType*/, int32_t /*showMark*/) {
    Library::WithAgent([&](Agent& agent) { agent.Save(path ? path : ""); });
}

void HostAgent_Return(int32_t /*state*/, int64_t /*code*/) {
    // This only queues the wish to quit and returns, so the game runs on until the next
    // Machine::Step delivers it.
    Library::WithAgent([](Agent& agent) { agent.Leave(); });
}

void HostAgent_HostPostMessage(int32_t key, int32_t state, const uint8_t* bytes, int32_t size,
                               uint8_t dataType) {
    Library::WithAgent([&](Agent& agent) { agent.Post(key, state, DataType{dataType}, View(bytes, size)); });
}

void HostAgent_CallNative(int32_t key, const uint8_t* record, int32_t size) {
    Library::WithAgent([&](Agent& agent) { agent.Call(key, View(record, size)); });
}

uint8_t* HostAgent_CallNativeReturn(int32_t key, const uint8_t* record, int32_t size, int32_t* answerSize) {
    const auto answer = Library::WithAgent([&](Agent& agent) { return agent.Ask(key, View(record, size)); });
    if (answerSize) *answerSize = answer ? static_cast<int32_t>(answer->size()) : 0;
    if (!answer) return nullptr;
    // An answer of no bytes still gives a pointer that is not null, with size 0, so the caller can
    // tell it from no answer.
    auto* copy = new uint8_t[answer->size()];
    std::ranges::copy(*answer, copy);
    return copy;
}

void HostAgent_DestroyByteArray(uint8_t* answer) { delete[] answer; }

void HostAgent_CallNativeCallBack(int32_t key, int64_t token, const uint8_t* record, int32_t size) {
    Library::WithAgent([&](Agent& agent) { agent.Request(key, token, View(record, size)); });
}

void HostAgent_GetCacheDir(char* buffer, int32_t* length) {
    if (!buffer || !length) return;
    std::string folder = Library::WithAgent([](Agent& agent) { return agent.CacheFolder().string(); });
    // The terminating NUL needs a place too: 4095 characters still fit, while 4096 give an empty
    // text and length 0.
    if (folder.size() >= kHostAgentPathCapacity) folder.clear();  // Half a path would be a wrong one.
    std::copy_n(folder.c_str(), folder.size() + 1, buffer);
    *length = static_cast<int32_t>(folder.size());
}
