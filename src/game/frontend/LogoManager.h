// The boot scene: once the maker's logo has been shown, loads the first real
// scene (normally "Menu"), plainly or in the background behind the loading
// panel, whose progress bar follows the load and which fades to black as the
// load completes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScreenFader.h"

template <class T>
class TypeBuilder;
class AsyncSceneLoad;
class Slider;

namespace Brambel::Utils::Logo {

class LogoManager : public Component {
public:
    enum class Mode : int32_t { Asyn = 0, Normal = 1 };

    Mode mode = Mode::Asyn;
    // 0: the scene to load; 1: the one to load while the options have never been
    // set.
    std::vector<std::string> Nivel;
    Ref<::Slider> Slider;
    Ref<GameObject> panelIcon;
    Ref<GameObject> panelLoad;
    bool hasOptions = false;
    std::string keyOptions;
    bool isFade = false;

    void LoadLevel();
    void OnUpdate() override;

    bool loadingInBackground() const { return isLoadAsync; }
    const FadeRequest& fadeRequest() const { return fader; }
    // For tests: the running load, as the scene manager reports it.
    void setLoadForTest(std::shared_ptr<AsyncSceneLoad> load) {
        async = std::move(load);
        isLoadAsync = true;
    }

    static void Describe(TypeBuilder<LogoManager>& t);

private:
    // The entry of Nivel that LoadLevel takes now.
    size_t sceneIndex() const;
    void progressStep();

    bool isLoadAsync = false;
    std::shared_ptr<AsyncSceneLoad> async;
    // To opaque black in 0.5 s, no hold; it loads nothing itself.
    FadeRequest fader{Color(0, 0, 0, 1), 0.5f, 0, ""};
};

}  // namespace Brambel::Utils::Logo

template <>
struct EnumNames<Brambel::Utils::Logo::LogoManager::Mode> {
    using Mode = Brambel::Utils::Logo::LogoManager::Mode;
    static constexpr std::pair<Mode, const char*> values[] = {{Mode::Asyn, "Asyn"}, {Mode::Normal, "Normal"}};
};
