#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ContentValue;
}

namespace TessalySDK {

// The consent step of the start-up: shows the form when one is required, and says when ads may start.
class UMPManager : public Engine::Component {
public:
    static inline Engine::Ref<UMPManager> Instance;

    // Takes the designers' values.
    void Configure(const Engine::ContentValue& settings);
    // `pauseFunc` and `resumeFunc` are called around the form step. `callback` is called at the end, also after an
    // error, but not when the player has declined.
    void InitUMP(std::function<void()> callback, std::function<void()> pauseFunc, std::function<void()> resumeFunc);

private:
    void OnCreate() override;

    void Init();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormEnded(const std::optional<std::string>& error) const;
    void PauseGame() const;
    void ResumeGame() const;
    void Complete() const;

    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;
    std::function<void()> _callback;
    std::function<void()> _pauseFunc;
    std::function<void()> _resumeFunc;
};

} // namespace TessalySDK
