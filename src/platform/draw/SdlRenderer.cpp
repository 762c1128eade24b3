#include "platform/draw/SdlRenderer.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include "engine/Log.h"
#include "platform/draw/Owned.h"
#include "platform/draw/SubBufferCopy.h"

namespace tricklet {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

void Check(bool succeeded, std::string_view what) {
    if (!succeeded) throw Error("can't {}: {}", what, SDL_GetError());
}

SDL_BlendMode BlendModeOf(Renderer::Blend blend) {
    const bool over = blend == Renderer::Blend::Over;
    const SDL_BlendFactor source = over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor target = over ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

/// With software GL, textures live on the heap, where dropped pages would leave tens of megabytes of holes.
/// This maps them separately, while smaller bitmaps go on reusing memory that is already there.
void KeepLargeTexturesOffTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

/// GL drivers unload themselves when the last context ends, and the caches they never free are then reported
/// by the leak checker with no library's name to suppress them by. Under the sanitizers, whatever is loaded
/// once GL has started stays loaded.
void KeepGraphicsDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height)
        : Texture(width, height), texture_(SDL_CreateTexture(renderer, kPixelFormat, access, width, height)) {
        Check(texture_ != nullptr, "make a texture");
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void Write(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect rect{x, y, bitmap.width, bitmap.height};
        Check(SDL_UpdateTexture(texture_.get(), &rect, bitmap.pixels.data(), bitmap.width * 4) == 0,
              "fill a texture");
    }

    static SDL_Texture* Of(Texture* texture) {
        return texture ? static_cast<SdlTexture*>(texture)->texture_.get() : nullptr;
    }

private:
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

/// Keeps SDL's video running; on no display, unless someone else has already started it.
class OffscreenVideo {
public:
    OffscreenVideo() {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Check(started, "draw off the screen");
    }
    ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;
};

}  // namespace

struct SdlRenderer::Context {
    /// Without a window it makes a hidden one.
    explicit Context(SDL_Window* window) {
        KeepLargeTexturesOffTheHeap();
        if (!window) {
            video.emplace();
            hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
            window = hiddenWindow.get();
            Check(window != nullptr, "draw off the screen");
        }
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        Check(renderer != nullptr, "start OpenGL");
        KeepGraphicsDriversLoaded();
        if (!hiddenWindow) {
            shownWindow = window;
            subBufferCopy = SubBufferCopy::Find(window);
        }
    }

    void ApplyClip() const {
        const SDL_Rect rect{clip ? clip->x : 0, clip ? clip->y : 0, clip ? clip->width : 0,
                            clip ? clip->height : 0};
        Check(SDL_RenderSetClipRect(renderer.get(), clip ? &rect : nullptr) == 0, "clip");
    }

    std::optional<OffscreenVideo> video;
    Owned<SDL_Window, SDL_DestroyWindow> hiddenWindow;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SDL_Window* shownWindow = nullptr;
    std::optional<SubBufferCopy> subBufferCopy;
    std::optional<std::pair<int, int>> swappedSize;
    std::optional<PixelRect> clip;
};

SdlRenderer::SdlRenderer() = default;
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::UseWindow(SDL_Window* window) {
    if (context_) throw Error("the renderer has already started");
    context_ = std::make_unique<Context>(window);
}

SdlRenderer::Context& SdlRenderer::Started() {
    if (!context_) UseWindow(nullptr);
    return *context_;
}

Vec2 SdlRenderer::OutputSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(Started().renderer.get(), &width, &height);
    return {float(width), float(height)};
}

bool SdlRenderer::ShowsParts() { return Started().subBufferCopy.has_value(); }

bool SdlRenderer::Present(std::span<const PixelRect> parts) {
    Context& context = Started();
    SDL_Renderer* renderer = context.renderer.get();
    if (!context.subBufferCopy) {
        SDL_RenderPresent(renderer);
        return false;
    }
    Check(SDL_RenderFlush(renderer) == 0, "draw");
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(context.shownWindow, &width, &height);
    // GL learns of a new size when it swaps its buffers, which leaves the back one unknown.
    const std::pair size{width, height};
    if (size == context.swappedSize && context.subBufferCopy->Show(parts, height)) return true;
    SDL_RenderPresent(renderer);
    context.swappedSize = size;
    return false;
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(int width, int height) {
    return std::make_unique<SdlTexture>(Started().renderer.get(), SDL_TEXTUREACCESS_STATIC, width, height);
}

std::unique_ptr<Texture> SdlRenderer::CreateTarget(int width, int height) {
    return std::make_unique<SdlTexture>(Started().renderer.get(), SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlRenderer::SetTarget(Texture* target) {
    Context& context = Started();
    SDL_Renderer* renderer = context.renderer.get();
    Check(SDL_SetRenderTarget(renderer, SdlTexture::Of(target)) == 0, "draw into a texture");
    // SDL puts back the clip that the window had when it was left, and its GL renderer turns a clip into
    // GL's pixels, which count up from the bottom of the window but down from the top of a texture, only
    // when the rectangle changes: the same clip set again on another target would keep the last one's,
    // mirrored. Lifting it first makes it new.
    Check(SDL_RenderSetClipRect(renderer, nullptr) == 0, "clip");
    if (context.clip) context.ApplyClip();
}

void SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
    Context& context = Started();
    context.clip = clip;
    context.ApplyClip();
}

void SdlRenderer::Clear(Color color) {
    const Context& context = Started();
    SDL_Renderer* renderer = context.renderer.get();
    const std::uint32_t pixel = ToPixel(color);
    SDL_SetRenderDrawColor(renderer, Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24));
    if (!context.clip) return Check(SDL_RenderClear(renderer) == 0, "clear");
    // Clearing ignores the clip; a rectangle that replaces what is there keeps to it.
    const SDL_Rect rect{context.clip->x, context.clip->y, context.clip->width, context.clip->height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    Check(SDL_RenderFillRect(renderer, &rect) == 0, "clear");
}

void SdlRenderer::Draw(Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    SDL_Renderer* renderer = Started().renderer.get();
    SDL_Texture* source = SdlTexture::Of(texture);
    source ? SDL_SetTextureBlendMode(source, BlendModeOf(blend))
           : SDL_SetRenderDrawBlendMode(renderer, BlendModeOf(blend));

    const Vertex& first = vertices.front();
    constexpr int kStride = sizeof(Vertex);
    Check(SDL_RenderGeometryRaw(renderer, source, &first.position.x, kStride,
                                reinterpret_cast<const SDL_Color*>(&first.r), kStride, &first.uv.x, kStride,
                                static_cast<int>(vertices.size()), nullptr, 0, 0) == 0,
          "draw");
}

void SdlRenderer::Read(Bitmap& bitmap) {
    const SDL_Rect rect{0, 0, bitmap.width, bitmap.height};
    Check(SDL_RenderReadPixels(Started().renderer.get(), &rect, kPixelFormat, bitmap.pixels.data(),
                               bitmap.width * 4) == 0,
          "read the picture back");
}

}  // namespace tricklet
