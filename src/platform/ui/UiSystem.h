// The interface's place in the frame: lays out every canvas, hands the pointer and
// navigation to the selection system (input phase) and draws canvases, the open
// drop-down, the toast and the fade through the painter (render phase).
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiResources.h"

#include <filesystem>
#include <vector>

class Canvas;
class Graphic;
class RectTransform;
class ScrollView;
class Engine;
class UiPainter;

class UiSystem : public EngineSystem {
public:
    UiSystem(Engine& engine, const std::filesystem::path& assetFolder);
    ~UiSystem() override;

    // The window's size in pixels (the headless default is 1920 x 1080).
    void setScreenSize(Vec2 size) { screen_ = size; }
    Vec2 screenSize() const { return screen_; }
    // Not owned; null draws nothing (layout and input still run).
    void setPainter(UiPainter* painter) { painter_ = painter; }
    UiResources& resources() { return resources_; }

    // Lays out every canvas now; the results are on each RectTransform.
    void layout();
    // Layout and drawing through `painter`.
    void paint(UiPainter& painter);
    const std::vector<HitTarget>& targets() const { return targets_; }

    void input(Engine& engine) override;
    void render(Engine& engine) override;

private:
    // A component that draws or takes input, sorted out once per layout so that
    // drawing and hit-testing need no more casts.
    struct Part {
        Component* component;
        Graphic* graphic;
        Selectable* selectable;
    };
    struct Item {
        GameObject* object;
        UiRect screen;
        UiRect clip;
        Vec2 pixelsPerUnit;
        size_t firstPart = 0, partCount = 0;  // in the pass' parts
        bool dimmed = false;                  // inside a control that cannot be used
    };
    struct CanvasPass {
        Canvas* canvas;
        bool world;
        Mat4 toWorld;
        std::vector<Item> items;
        std::vector<Part> parts;
    };
    // What an object brings to the layout besides its parts.
    struct ObjectRoles {
        RectTransform* rect = nullptr;
        ScrollView* scroll = nullptr;
        Selectable* selectable = nullptr;
        bool mask = false;
        size_t firstPart = 0, partCount = 0;
    };
    static ObjectRoles collect(GameObject& o, CanvasPass& pass);
    std::vector<Canvas*> sortedCanvases() const;
    // The canvases of both scenes, found again only when a scene's structure changed.
    const std::vector<Canvas*>& canvasesFound() const;
    void layoutCanvas(Canvas& c, CanvasPass& pass);
    void visit(GameObject& o, const UiRect& parentRect, const UiMap& map, float height, const UiRect& clip, CanvasPass& pass, bool dimmed);

    Engine& engine_;
    UiResources resources_;
    Vec2 screen_{1920, 1080};
    UiPainter* painter_ = nullptr;
    float stateSeconds_ = 0;  // real time since the widgets' states last moved
    std::vector<CanvasPass> passes_;
    std::vector<HitTarget> targets_;
    std::vector<Selectable*> selectables_;
    mutable std::vector<Canvas*> canvases_;
    mutable const Scene* canvasScenes_[2] = {nullptr, nullptr};
    mutable uint64_t canvasVersions_[2] = {0, 0};
};
