// An OpenGL ES 3 context of the renderer's own, without a window: EGL on Mesa's
// surfaceless platform (llvmpipe when there is no GPU), else a pbuffer on the default
// display. Used by tests and headless runs that want pictures.
#pragma once

#include <memory>
#include <string>

class EglContext {
public:
    // Null, with the reason in `error`, when no context can be had.
    static std::unique_ptr<EglContext> create(std::string& error);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    bool makeCurrent();

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
};
