#include "engine/draw/FrameRecording.h"

namespace tricklet {

void FrameRecording::SetTarget(Texture* target) {
    commands_.push_back({.kind = Command::Kind::SetTarget, .texture = target});
}

void FrameRecording::Clear(Color color) {
    commands_.push_back({.kind = Command::Kind::Clear, .color = color});
}

void FrameRecording::Draw(Texture* texture, std::span<const Renderer::Vertex> vertices,
                          Renderer::Blend blend) {
    if (vertices.empty()) return;
    commands_.push_back({.kind = Command::Kind::Draw,
                         .texture = texture,
                         .blend = blend,
                         .first = vertices_.size(),
                         .count = vertices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void FrameRecording::Write(Texture& texture, int x, int y, Bitmap bitmap) {
    writings_.push_back({&texture, x, y, std::move(bitmap)});
}

void FrameRecording::Play(Renderer& renderer) {
    // Whatever happens, the next frame starts afresh.
    struct Forget {
        FrameRecording& recording;
        ~Forget() {
            recording.writings_.clear();
            recording.commands_.clear();
            recording.vertices_.clear();
        }
    } forget{*this};

    for (const Writing& writing : writings_) writing.texture->Write(writing.x, writing.y, writing.bitmap);
    for (const Command& command : commands_) {
        switch (command.kind) {
            case Command::Kind::SetTarget: renderer.SetTarget(command.texture); break;
            case Command::Kind::Clear: renderer.Clear(command.color); break;
            case Command::Kind::Draw:
                renderer.Draw(command.texture, std::span(vertices_).subspan(command.first, command.count),
                              command.blend);
                break;
        }
    }
}

}  // namespace tricklet
