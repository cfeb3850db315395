// Frame times of any SDL2, GLX or EGL program, from its buffer swaps: preloaded with
// LD_PRELOAD, it writes at every swap the CLOCK_MONOTONIC time and the process's CPU time
// (every thread, CLOCK_PROCESS_CPUTIME_ID), in seconds, one swap a line, to $FT_OUT and
// ends the program after $FT_FRAMES swaps (600 when unset). Lines are written as they
// come, so a run killed for taking too long leaves the frames it made. The same
// measurement for the game and for a peer, so the two can be compared side by side.
//   gcc -O2 -shared -fPIC frametime.c -o frametime.so -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static FILE* stamps;
static long swaps, limit = 600;

static void onSwap(void) {
    struct timespec now, cpu;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    if (!stamps) {
        const char* path = getenv("FT_OUT");
        const char* frames = getenv("FT_FRAMES");
        stamps = fopen(path ? path : "/tmp/frametime.txt", "w");
        if (frames) limit = atol(frames);
        if (!stamps) _exit(3);
        setvbuf(stamps, NULL, _IOLBF, 0);
    }
    fprintf(stamps, "%.6f %.6f\n", (double)now.tv_sec + (double)now.tv_nsec / 1e9,
            (double)cpu.tv_sec + (double)cpu.tv_nsec / 1e9);
    if (++swaps >= limit) {
        fclose(stamps);
        _exit(0);
    }
}

void SDL_GL_SwapWindow(void* window) {
    static void (*next)(void*);
    if (!next) next = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    next(window);
    onSwap();
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    static void (*next)(void*, unsigned long);
    if (!next) next = (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
    next(display, drawable);
    onSwap();
}

unsigned eglSwapBuffers(void* display, void* surface) {
    static unsigned (*next)(void*, void*);
    if (!next) next = (unsigned (*)(void*, void*))dlsym(RTLD_NEXT, "eglSwapBuffers");
    unsigned result = next(display, surface);
    onSwap();
    return result;
}
