/*
 * Carries the game's calls to the native side through four channels: posted messages, one-way
 * calls, calls that return an answer at once, and calls answered later through ConnectionProxy.
 * The named operations below turn their arguments into records and choose a channel and a key.
 * Keys are checked in the calls meant for the game's own keys, not in the Impl functions, which
 * send whatever they are given.
 */
#include "sdk/bridge/HostAgent.h"

#include "host/WebLink.h"
#include "sdk/bridge/InternalHostContext.h"
#include "sdk/bridge/NativeBridge.h"

namespace tricklet::HostSDK::HostAgent {
namespace {

/// One token for every video, so that at most one request waits.
constexpr auto kVideoToken = static_cast<std::int64_t>(0x8000000000000001);

// An empty view is sent as a null pointer with a count of 0.
const std::uint8_t* Pointer(ByteView bytes) { return bytes.empty() ? nullptr : bytes.data(); }
std::int32_t Count(ByteView bytes) { return static_cast<std::int32_t>(bytes.size()); }

// No text gives no bytes at all, while a text that is present but empty is still written as a
// record.
Bytes TextOrNothing(const NullableText& text) { return text ? ToBytes(StringNativeData{text}) : Bytes(); }

template <class Answer>
auto Ask(std::int32_t key, ByteView record = {}) {
    // No answer and an empty one both end as the Data of a default Answer, but a record that is
    // cut short still throws.
    return ReadAnswer<Answer>(CallNativeReturnImpl(key, record)).value_or(Answer()).Data;
}

}  // namespace

void CheckKey(std::int32_t key) {
    // Only a key with all the reserved bits set is refused. Were the mask 0b1100, 0b0100 would
    // pass and 0b1101 would not.
    if ((key & NativeKey::kReservedBits) == NativeKey::kReservedBits) {
        throw Error("Key is bad. Do not use system reserved key. Key is: {}", key);
    }
}

void PostImpl(std::int32_t key, std::int32_t state, ByteView payload, std::uint8_t dataType) {
    NativeBridge::HostAgent_HostPostMessage(key, state, Pointer(payload), Count(payload), dataType);
}

void CallNativeImpl(std::int32_t key, ByteView record) {
    NativeBridge::HostAgent_CallNative(key, Pointer(record), Count(record));
}

std::optional<Bytes> CallNativeReturnImpl(std::int32_t key, ByteView record) {
    std::int32_t size = 0;
    // The native side allocated the array, so its own function must free it. The owner does so
    // after the copy below, also if copying throws, and skips a null pointer.
    const std::unique_ptr<std::uint8_t, void (*)(std::uint8_t*)> answer(
        NativeBridge::HostAgent_CallNativeReturn(key, Pointer(record), Count(record), &size),
        NativeBridge::HostAgent_DestroyByteArray);
    return CopyNativeBytes(answer.get(), std::max(size, 0));
}

std::shared_ptr<IHostAgentDisposable> CallNativeCallbackImpl(std::int32_t key, ByteView record,
                                                             ConnectionProxy::Receiver callback,
                                                             IScheduler* scheduler,
                                                             std::optional<std::int64_t> token) {
    // Checked before Add, so a bad call neither leaves an entry behind nor replaces a waiting
    // request.
    if (!callback) throw Error("A request needs a callback.");
    // The request is filed before the native call, because the answer may arrive during that call
    // or on another thread. Filed later, it could miss its answer, which OnAnswer would then drop.
    const auto handle = ConnectionProxy::I().Add(token ? *token : InternalHostContext::NewID(),
                                                 std::move(callback), scheduler);
    NativeBridge::HostAgent_CallNativeCallBack(key, handle->Token(), Pointer(record), Count(record));
    return handle;
}

void SendMessage(std::int32_t key, std::int32_t state) { PostImpl(key, state, {}, Message::TypeNothing); }

void SendMessage(std::int32_t key, std::int32_t state, std::optional<std::string_view> text) {
    // A missing text and an empty one are sent alike, as no bytes marked TypeString.
    const std::string_view utf8 = text.value_or("");
    PostImpl(key, state, {reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()},
             Message::TypeString);
}

void CallNative(std::int32_t key) {
    CheckKey(key);
    CallNativeImpl(key);
}

bool HasBanner() { return Ask<BoolNativeData>(NativeKey::kHasBanner); }

void ShowBanner(const NullableText& text) { CallNativeImpl(NativeKey::kShowBanner, TextOrNothing(text)); }

void HideBanner(const NullableText& text) { CallNativeImpl(NativeKey::kHideBanner, TextOrNothing(text)); }

float GetBannerHeight(bool ratio) {
    return Ask<FloatNativeData>(NativeKey::kGetBannerHeight, ToBytes(BoolNativeData{ratio}));
}

void ShowInterstitial(const NullableText& text) {
    CallNativeImpl(NativeKey::kShowInterstitial, TextOrNothing(text));
}

bool HasIncentiveVideo() { return Ask<BoolNativeData>(NativeKey::kHasIncentiveVideo); }

std::shared_ptr<IHostAgentDisposable> ShowIncentiveVideo(
    Callback<const std::optional<HostAgentAdsReturn>&> callback, const NullableText& text) {
    // The check has to be here: the lambda below is never empty itself, so CallNativeCallbackImpl
    // could not notice a missing callback.
    if (!callback) throw Error("A rewarded video needs a callback.");
    const auto receiver = [callback = std::move(callback)](const std::optional<Bytes>& answer) {
        callback(ReadAnswer<HostAgentAdsReturn>(answer));
    };
    // The shared token makes Add drop a video request that still waits, and mark its handle so
    // that it cannot cancel this one.
    return CallNativeCallbackImpl(NativeKey::kShowIncentiveVideo, TextOrNothing(text), receiver,
                                  Schedulers::MainNet(), kVideoToken);
}

NullableText GetOnlineParam(const std::string& key) {
    return Ask<StringNativeData>(NativeKey::kGetOnlineParam, TextOrNothing(key));
}

void OnEvent(EventPlatform platform, const std::string& name) {
    CallNativeImpl(NativeKey::kEvent, ToBytes(OnEventNativeData{platform, name}));
}

void OnEvent(EventPlatform platform, const std::string& name, TextPairs pairs) {
    if (platform == EventPlatform::Adjust) return;
    CallNativeImpl(NativeKey::kEventWithPairs,
                   ToBytes(OnEventPlusNativeData{platform, name, StringDictNativeData{std::move(pairs)}}));
}

void Feedback(const NullableText& text) { CallNativeImpl(NativeKey::kFeedback, TextOrNothing(text)); }

void Rate(const NullableText& text) { CallNativeImpl(NativeKey::kRate, TextOrNothing(text)); }

void Share(const NullableText& path, HostAgentMediaType type, HostAgentMediaPlatform platform,
           bool showMark) {
    // A null pointer tells the native side that there is no path; an empty path stays an empty
    // string.
    NativeBridge::HostAgent_Share(path ? path->c_str() : nullptr, static_cast<std::int32_t>(type),
                                  static_cast<std::int32_t>(platform), showMark);
}

void Save(const NullableText& path, HostAgentMediaType type, bool showMark) {
    NativeBridge::HostAgent_Save(path ? path->c_str() : nullptr, static_cast<std::int32_t>(type), showMark);
}

void Return(ReturnState state, std::int64_t code) {
    NativeBridge::HostAgent_Return(static_cast<std::int32_t>(state), code);
}

void OpenURL(const std::string& url) {
    if (url.empty()) return;
    // The link is tested before the device sees it, so other schemes end in the log and a notice.
    if (Host::IsWebLink(url)) return Device::I().OpenUrl(url);
    Log::Warning("Refused to open \"{}\": it is no http or https link.", url);
    Device::I().ShowNotice("That link cannot be opened.");
}

}  // namespace tricklet::HostSDK::HostAgent
