/*
 * Builds a private fontconfig configuration and hands it to a Pango font map, from which text
 * contexts are then made. The constructor turns the fallback table into accept rules, adds the
 * game's typeface as an application font, and scans the system directory under those rules.
 * `NewContext` works from the finished map alone: it sets the language, turns hinting off and
 * names the families in order of preference, with the language choosing the CJK one.
 */
#include "platform/draw/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/Log.h"

namespace tricklet {
namespace {

/// Reading the system's caches is what makes this quick: scanning the CJK file alone takes far longer.
constexpr std::string_view kConfig = R"(<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>{}</acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>
  <match target="font">
    <test name="slant" target="pattern" compare="not_eq"><int>0</int></test>
    <edit name="matrix"><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></edit>
  </match>
</fontconfig>)";

struct Face {
    std::string_view family, style = "Bold";
};

// A face gets in only when family and style both match, so a family listed with a style it lacks
// would stay out.
constexpr Face kFallbacks[] = {{"Noto Sans"},
                               {"Noto Sans Arabic"},
                               {"Noto Sans Thai"},
                               {"Noto Sans Devanagari"},
                               {"Noto Sans CJK SC"},
                               {"Noto Sans CJK TC"},
                               {"Noto Sans CJK JP"},
                               {"Noto Sans CJK KR"},
                               {"Noto Sans Symbols"},
                               {"Noto Sans Symbols2", "Regular"},
                               {"Noto Sans Math", "Regular"}};

// Chinese, Japanese and Korean share code points whose shapes differ by region, so the language
// must choose the font. Expects Pango's lower-case form with hyphens: "zh_TW" arrives as "zh-tw"
// and gives TC, while "en" falls through to SC.
std::string_view CjkFamily(std::string_view language) {
    if (language.starts_with("ja")) return "Noto Sans CJK JP";
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    const bool traditional = language == "zh-tw" || language == "zh-hk" || language.starts_with("zh-hant");
    return traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

const FcChar8* AsFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

}  // namespace

Fonts::Fonts(const std::optional<std::filesystem::path>& typeface)
    : map_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    std::string accepted;
    for (const Face& face : kFallbacks) {
        accepted += fmt::format(R"(<pattern><patelt name="family"><string>{}</string></patelt>)"
                                R"(<patelt name="style"><string>{}</string></patelt></pattern>)",
                                face.family, face.style);
    }
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    // Building the system fonts below leaves application fonts alone, so this one stays.
    if (!typeface || !FcConfigAppFontAddFile(config.get(), AsFc(typeface->c_str()))) {
        throw Error("the font \"{}\" is missing or broken",
                    typeface ? typeface->string() : std::string(kTypeface));
    }
    FcConfigParseAndLoadFromMemory(config.get(), AsFc(fmt::format(kConfig, accepted).c_str()), FcTrue);
    FcConfigBuildFonts(config.get());
    // The cast holds because the map was asked for as a FreeType one, which is built on
    // fontconfig.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_.get()), config.get());
}

Owned<PangoContext, g_object_unref> Fonts::NewContext(const std::string& language, double size) const {
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(map_.get()));
    PangoLanguage* tag = pango_language_from_string(language.c_str());
    pango_context_set_language(context.get(), tag);
    // Together with the hinting turned off below, this keeps fractional advances, so that widths
    // grow in proportion to the size.
    pango_context_set_round_glyph_positions(context.get(), false);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());

    const std::string families =
        fmt::format("Nunito,Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans Devanagari,{}",
                    CjkFamily(pango_language_to_string(tag)));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // Absolute, so that no screen resolution scales it; Pango counts in 1024ths, so 20 pixels
    // become 20480.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_context_set_font_description(context.get(), font.get());
    return context;
}

}  // namespace tricklet
