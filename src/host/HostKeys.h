#pragma once

#include <cstdint>

/// The keys that address every exchange between the game and the host, with what each carries.
namespace tricklet::Host::Key {

/// A key with all of these bits set belongs to the SDK itself.
inline constexpr std::int32_t kReservedBits = 0x0F000000;

// The SDK's own.
inline constexpr std::int32_t kShowInterstitial = 0x0F000003;   ///< Call: text.
inline constexpr std::int32_t kHasIncentiveVideo = 0x0F000004;  ///< Gives a flag.
inline constexpr std::int32_t kShowIncentiveVideo =
    0x0F000005;                                               ///< Request: text; `HostAgentAdsReturn` later.
inline constexpr std::int32_t kGetBannerHeight = 0x0F000006;  ///< Flag; gives a float, in screen pixels.
inline constexpr std::int32_t kHasBanner = 0x0F000007;        ///< Gives a flag.
inline constexpr std::int32_t kShowBanner = 0x0F000008;       ///< Call.
inline constexpr std::int32_t kEvent = 0x0F000009;            ///< Call: `OnEventNativeData`.
inline constexpr std::int32_t kEventWithPairs = 0x0F00000A;   ///< Call: `OnEventPlusNativeData`.
inline constexpr std::int32_t kFeedback = 0x0F00000B;         ///< Call: text, or nothing.
inline constexpr std::int32_t kRate = 0x0F00000C;             ///< Call: text.
inline constexpr std::int32_t kGetOnlineParam = 0x0F000010;   ///< Text; gives a text.
inline constexpr std::int32_t kHideBanner = 0x0F000011;       ///< Call.

// Posted by the game.
inline constexpr std::int32_t kTermsOfService = 8;
inline constexpr std::int32_t kPrivacyPolicy = 9;
inline constexpr std::int32_t kTrialDownload = 11;  ///< A package name.
inline constexpr std::int32_t kOpenLink = 25;       ///< The link.
inline constexpr std::int32_t kShareLink = 26;      ///< The link.
inline constexpr std::int32_t kOpenStorePage = 27;  ///< An app's store identity.
inline constexpr std::int32_t kWeeklyCardEnded = 54;
inline constexpr std::int32_t kDepthVideoOffer = 102;  ///< `DepathDataIncentiveAd`; state 1 shown, 2 clicked.
inline constexpr std::int32_t kDepthPanelShow = 103;   ///< The panel's name; the state is its depth.
inline constexpr std::int32_t kDepthPanelHide = 104;   ///< The same.
inline constexpr std::int32_t kDepthLevel = 105;       ///< `DepthDataLevel`; state 1 entered, 2 left.
inline constexpr std::int32_t kOpenAdCard = 107;
inline constexpr std::int32_t kDepthMode = 108;         ///< The mode's name; state 1 entered, 2 left.
inline constexpr std::int32_t kAnalyticsContext = 111;  ///< `PXCommonData`.
inline constexpr std::int32_t kAnalyticsEvent = 112;  ///< `DictNativeData`; state 0 event, 1 user properties.
inline constexpr std::int32_t kScreenTimePopUp = 113;  ///< Answered by the push `kScreenTimeResult`.
inline constexpr std::int32_t kSceneReady = 115;       ///< Answered by the push `kStartReply`.
inline constexpr std::int32_t kVideoNotReady = 122;
inline constexpr std::int32_t kRecordError = 123;  ///< The error's text.

// Called by the game, and answered at once.
inline constexpr std::int32_t kListAds = 100;           ///< How many; gives `NativeAdDatas`.
inline constexpr std::int32_t kListAdClicked = 101;     ///< `NativeAdData`; gives the one to take its place.
inline constexpr std::int32_t kIsAppInstalled = 106;    ///< A package name; gives a flag.
inline constexpr std::int32_t kIsAdCardLoaded = 109;    ///< Gives a flag.
inline constexpr std::int32_t kMenuSwitches = 117;      ///< Gives a JSON list of the entries that are on.
inline constexpr std::int32_t kNeedsScreenTime = 118;   ///< Gives a flag.
inline constexpr std::int32_t kUsesOwnExitPanel = 119;  ///< Gives a flag.
inline constexpr std::int32_t kPlatformName = 121;      ///< Gives a text.
inline constexpr std::int32_t kCaptureFilePath = 127;   ///< The kind of picture; gives a path.

// Called by the game, and not answered.
inline constexpr std::int32_t kHostExit = 120;

// Pushed by the host.
inline constexpr std::int32_t kVolumeKey = 21;          ///< "++" or "--".
inline constexpr std::int32_t kScreenTimeResult = 114;  ///< State 1 when the step was gone through.
inline constexpr std::int32_t kStartReply = 115;        ///< The state and text may ask for a direct entry.
inline constexpr std::int32_t kScreenTimeAttention = 116;

}  // namespace tricklet::Host::Key
