// A bare window to hold the game against: SDL's OpenGL renderer, as the game's window has it, showing one
// picture that librsvg draws and one line of text that Pango sets, and nothing else. It starts, shows that
// frame once and waits to be closed, so that its start and its memory are the least that any game drawn with
// these libraries can have on this machine. With --let-go, once its frame is up it also lets go of the code
// that it no longer runs, as the game does. `scripts/measure-window` runs it beside the game.
//
// usage: tricklet-baseline PICTURE.svg TYPEFACE.ttf [--let-go]

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string_view>

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/UnusedCode.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game's window: its phone with the strip beside it, 1360 by 1920 units, in 0.9 of the desktop.
constexpr double kWholeWidth = 1360, kWholeHeight = 1920, kShareOfDesktop = 0.9;
constexpr int kPictureSide = 360;
constexpr double kTextSize = 48;

volatile std::sig_atomic_t closing = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

int Fail(const char* what, const char* why) {
    std::fprintf(stderr, "tricklet-baseline: can't %s: %s\n", what, why);
    return 1;
}

/// The picture at the top and the line beneath it, in a bitmap of the window's width.
cairo_surface_t* Paint(const char* picture, const char* typeface, int width) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(picture, &error);
    if (!handle) {
        Fail("read the picture", error->message);
        g_error_free(error);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, kPictureSide * 2);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle place{double(width - kPictureSide) / 2, 0, kPictureSide, kPictureSide};
    if (!rsvg_handle_render_document(handle, cairo, &place, &error)) {
        Fail("draw the picture", error->message);
        g_error_free(error);
    }
    g_object_unref(handle);

    FcConfig* config = FcConfigCreate();
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(typeface));
    FcConfigBuildFonts(config);
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);
    PangoContext* context = pango_font_map_create_context(map);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("Nunito Bold");
    pango_font_description_set_absolute_size(font, kTextSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, "Tap the biggest number", -1);
    cairo_move_to(cairo, 0, kPictureSide + kTextSize);
    cairo_set_source_rgb(cairo, 0.2, 0.2, 0.25);
    pango_cairo_show_layout(cairo, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    g_object_unref(map);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

int main(int count, char** arguments) {
    const auto started = Clock::now();
    const bool lettingGo = count == 4 && std::string_view(arguments[3]) == "--let-go";
    if (count != 3 && !lettingGo) {
        std::fputs("usage: tricklet-baseline PICTURE.svg TYPEFACE.ttf [--let-go]\n", stderr);
        return 2;
    }
    std::signal(SIGTERM, [](int) { closing = 1; });
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("start SDL", SDL_GetError());
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double scale = std::min(desktop.w / kWholeWidth, desktop.h / kWholeHeight) * kShareOfDesktop;
    const int width = int(std::ceil(kWholeWidth * scale)), height = int(kWholeHeight * scale);
    SDL_Window* window = SDL_CreateWindow("Tricklet baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) return Fail("open a window", SDL_GetError());
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return Fail("start OpenGL", SDL_GetError());

    const auto drawing = Clock::now();
    cairo_surface_t* painted = Paint(arguments[1], arguments[2], width);
    if (!painted) return 1;
    const int paintedHeight = cairo_image_surface_get_height(painted);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, paintedHeight);
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(painted),
                      cairo_image_surface_get_stride(painted));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    cairo_surface_destroy(painted);
    SDL_SetRenderDrawColor(renderer, 0xf4, 0xee, 0xe1, 0xff);
    SDL_RenderClear(renderer);
    const SDL_Rect place{0, (height - paintedHeight) / 2, width, paintedHeight};
    SDL_RenderCopy(renderer, texture, nullptr, &place);
    SDL_RenderPresent(renderer);
    const auto shown = Clock::now();
    // As the game's trace writes it.
    std::printf("frame 1 at %lld ms, drawn in %.2f ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(shown - started).count()),
                std::chrono::duration<double, std::milli>(shown - drawing).count());
    std::fflush(stdout);
    if (lettingGo) tricklet::LetUnusedCodeGo();

    // It shows its frame again whenever the window asks, and otherwise sleeps.
    while (!closing) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, 100)) continue;
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, &place);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
