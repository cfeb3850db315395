// A field that names a packaged asset by its path ("audio/jump_1.wav"); the asset is
// loaded when the scene loads, and a missing one is a fault of the scene file.
#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/FieldCodec.h"

#include <memory>
#include <string>

template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;

    T* get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static std::string label() { return "asset " + shortTypeName(typeid(T)); }
    static void read(AssetRef<T>& out, const Json& v, LoadContext& ctx, const std::string& path) {
        if (v.is_null()) {
            out = {};
            return;
        }
        if (!v.is_string()) {
            ctx.fault(path, "expected an asset path, found " + codec_detail::kindOf(v));
            return;
        }
        out.path = v.get<std::string>();
        try {
            out.asset = ctx.assets().template load<T>(out.path);
        } catch (const std::exception& e) {
            ctx.fault(path, e.what());
        }
    }
    static Json write(const AssetRef<T>& v, SaveContext&) { return v.path.empty() ? Json(nullptr) : Json(v.path); }
};
