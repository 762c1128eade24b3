#pragma once

#include <string>
#include <vector>

#include "framework/storage/JsonFields.h"

namespace tricklet {

/// One promoted app. Texts ending in `_cn` are in simplified Chinese, those in `_zh` in traditional.
struct AdInfoModel {
    std::string title, title_cn, title_zh;
    /// The address of its logo.
    std::string img;
    std::string sdesc, sdesc_cn, sdesc_zh;
    std::string appid, pck;
    /// Addresses.
    std::string banner, video;

    void Bind(Kestrel::JsonFields& f) {
        f("title", title)("title_cn", title_cn)("title_zh", title_zh)("img", img);
        f("sdesc", sdesc)("sdesc_cn", sdesc_cn)("sdesc_zh", sdesc_zh);
        f("appid", appid)("pck", pck)("banner", banner)("video", video);
    }
};

/// The remote parameter "featured": the apps that the end of the level order promotes.
struct AdInfoConfig {
    bool isOpen = false;
    std::vector<AdInfoModel> AdInfos;

    void Bind(Kestrel::JsonFields& f) { f("isOpen", isOpen)("AdInfos", AdInfos); }
};

}  // namespace tricklet
