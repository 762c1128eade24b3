#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/Shared.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

/// The promoted apps' downloaded pictures, by app, for the whole run. The first one stored stays.
class AdPictures {
public:
    static AdPictures& I() { return Shared<AdPictures>(); }

    void AddLogoImgSpr(const std::string& app, Sprite picture) { Add(logos_, app, std::move(picture)); }
    void AddBannerImgSpr(const std::string& app, Sprite picture) { Add(banners_, app, std::move(picture)); }
    /// An empty sprite when there is none.
    Sprite GetLogoImgSpr(const std::string& app) const { return Find(logos_, app); }
    Sprite GetBannerImgSpr(const std::string& app) const { return Find(banners_, app); }

private:
    using Pictures = std::map<std::string, Sprite>;

    static void Add(Pictures& pictures, const std::string& app, Sprite&& picture) {
        if (!app.empty()) pictures.try_emplace(app, std::move(picture));
    }
    static Sprite Find(const Pictures& pictures, const std::string& app) {
        const auto found = pictures.find(app);
        return found == pictures.end() ? Sprite() : found->second;
    }

    Pictures logos_, banners_;
};

}  // namespace tricklet
