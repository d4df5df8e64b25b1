/*
 * Asks the consent service for the player's state and shows its form where one is required, before
 * the caller goes on to ads. InitUMP keeps the three callbacks and starts the update;
 * OnConsentInfoUpdated then pauses the game and requests the form, and OnFormEnded resumes it. An
 * error at either step still runs the completion callback, so a failed consent request does not
 * hold the caller up.
 */
#include "TessalySDK/Manager/UMPManager.h"

#include "Engine/Engine.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/ReadTexts.h"

namespace TessalySDK {

using namespace Engine;

void UMPManager::Configure(const ContentValue& settings) {
    _isDebug = settings["isDebug"].Or(_isDebug).Bool();
    _testDeviceIds = ReadTexts(settings["testDeviceIds"]);
}

void UMPManager::OnCreate() {
    Instance = *this;
}

void UMPManager::InitUMP(std::function<void()> callback, std::function<void()> pauseFunc,
                         std::function<void()> resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void UMPManager::Init() {
    Log::Info("UMPManager: Init() called.");
    ConsentRequest request{.underAgeOfConsent = false};
    if (_isDebug) {
        Log::Info("UMPManager: Debug mode is ON. Using debug settings.");
        for (const std::string& id : _testDeviceIds)
            Log::Info("UMPManager: Adding TestDeviceHashedId = {}", id);
        // The listed devices are treated as if in the EEA, so the form can be tried from
        // elsewhere.
        request.debug = {_testDeviceIds, ConsentRequest::Geography::EEA};
    } else {
        Log::Info("UMPManager: Debug mode is OFF. Using live settings.");
    }
    GetProviders().consent.Update(
        request, MainThread::Marshal(*this, [this](const auto& error) { OnConsentInfoUpdated(error); }));
}

void UMPManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("UMPManager: Error updating consent info: {}", *error);
        Complete();
        return;
    }
    Log::Info("UMPManager: Consent info updated successfully. Loading and showing form...");
    // Paused just here, after the update has succeeded, so the error path above has nothing to
    // resume.
    PauseGame();
    GetProviders().consent.ShowFormIfRequired(
        MainThread::Marshal(*this, [this](const auto& formError) { OnFormEnded(formError); }));
}

void UMPManager::OnFormEnded(const std::optional<std::string>& error) const {
    // Resumes before looking at the result, so each outcome undoes the pause. Without an error,
    // the callback runs only if ads may be requested.
    ResumeGame();
    if (error) {
        Log::Error("UMPManager: Error loading/showing consent form: {}", *error);
        Complete();
    } else if (GetProviders().consent.CanRequestAds()) {
        Log::Info("UMPManager: Consent form shown successfully. Can request ads.");
        Complete();
    }
}

// The callbacks are optional: calling an empty std::function would throw.
void UMPManager::PauseGame() const {
    if (_pauseFunc)
        _pauseFunc();
}

void UMPManager::ResumeGame() const {
    if (_resumeFunc)
        _resumeFunc();
}

void UMPManager::Complete() const {
    if (_callback)
        _callback();
}

} // namespace TessalySDK
