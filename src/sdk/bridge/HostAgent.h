#pragma once

#include "engine/Callback.h"
#include "sdk/bridge/ConnectionProxy.h"
#include "sdk/bridge/NativeKey.h"
#include "sdk/records/AdRecords.h"
#include "sdk/records/AnalyticsRecords.h"
#include "sdk/records/NativeDataWriter.h"

namespace tricklet::HostSDK {

enum class ReturnState : std::int32_t { Normal = 0, Exit = 1, Refresh = 2, Error = 3 };
enum class HostAgentMediaType : std::int32_t { Image = 1, Video = 2 };
enum class HostAgentMediaPlatform : std::int32_t { None = 0, Instagram = 1, Facebook = 2, More = 3 };

/// The game's road to the native side. Main thread only.
namespace HostAgent {

/// Throws for a key that the SDK keeps for itself.
void CheckKey(std::int32_t key);

// The channels themselves: they take bytes, and do not check the key.

void PostImpl(std::int32_t key, std::int32_t state, ByteView payload, std::uint8_t dataType);
void CallNativeImpl(std::int32_t key, ByteView record = {});
std::optional<Bytes> CallNativeReturnImpl(std::int32_t key, ByteView record = {});
/// Without a token a fresh one is issued. A given one replaces the request that waits under it.
std::shared_ptr<IHostAgentDisposable> CallNativeCallbackImpl(std::int32_t key, ByteView record,
                                                             ConnectionProxy::Receiver callback,
                                                             IScheduler* scheduler,
                                                             std::optional<std::int64_t> token = {});

/// The record in an answer: none without one, and default fields for an empty one. Throws `RangeError` if it
/// is cut short.
template <INativeDataReader T>
std::optional<T> ReadAnswer(const std::optional<Bytes>& answer) {
    if (!answer) return std::nullopt;
    return answer->empty() ? T() : FromBytes<T>(*answer);
}

// One-way messages.

void SendMessage(std::int32_t key, std::int32_t state);
void SendMessage(std::int32_t key, std::int32_t state, std::optional<std::string_view> text);
template <INativeDataWriter Record>
void SendMessage(std::int32_t key, std::int32_t state, const Record& record) {
    PostImpl(key, state, ToBytes(record), Message::TypeNativeData);
}
template <INativeDataWriter Record>
void SendMessage(std::int32_t key, std::int32_t state, const std::optional<Record>& record) {
    PostImpl(key, state, record ? ToBytes(*record) : Bytes(), Message::TypeNativeData);
}

// Calls with the game's own keys.

void CallNative(std::int32_t key);

/// `CallNativeReturn<StringNativeData>(NativeKey::kPlatformName)`; none when there is no answer.
template <INativeDataReader Answer>
std::optional<Answer> CallNativeReturn(std::int32_t key) {
    CheckKey(key);
    return ReadAnswer<Answer>(CallNativeReturnImpl(key));
}
template <INativeDataReader Answer, INativeDataWriter Record>
std::optional<Answer> CallNativeReturn(std::int32_t key, const Record& record) {
    CheckKey(key);
    return ReadAnswer<Answer>(CallNativeReturnImpl(key, ToBytes(record)));
}

// The SDK's own operations. A missing answer reads as false, 0 or none.

bool HasBanner();
void ShowBanner(const NullableText& text = {});
void HideBanner(const NullableText& text = {});
/// In screen pixels, unless `ratio`.
float GetBannerHeight(bool ratio);
void ShowInterstitial(const NullableText& text);
bool HasIncentiveVideo();
/// The callback runs on the main thread when the video has ended. A new request drops one that still waits.
std::shared_ptr<IHostAgentDisposable> ShowIncentiveVideo(
    Callback<const std::optional<HostAgentAdsReturn>&> callback, const NullableText& text);
NullableText GetOnlineParam(const std::string& key);
void OnEvent(EventPlatform platform, const std::string& name);
/// Adjust takes no parameters: nothing is sent to it this way.
void OnEvent(EventPlatform platform, const std::string& name, TextPairs pairs);
void Feedback(const NullableText& text);
void Rate(const NullableText& text);

/// Without a path it is the game itself that is shared.
void Share(const NullableText& path, HostAgentMediaType type, HostAgentMediaPlatform platform, bool showMark);
void Save(const NullableText& path, HostAgentMediaType type, bool showMark);
/// Hands control back to the native host.
void Return(ReturnState state, std::int64_t code);
/// Opens an http or https link in the browser. Any other is refused with a warning; an empty one is ignored.
void OpenURL(const std::string& url);

}  // namespace HostAgent
}  // namespace tricklet::HostSDK
