/*
 * Gives tests a running service layer whose providers they can script and inspect by member name,
 * as Scripted::Services is a base of the fixture. The constructor prepares the content; a test
 * then adjusts the providers or isDebugBuild, calls Launch, and adds StartAnalytics when it needs
 * Firebase.
 */
#pragma once

#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"
#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/ScriptedProviders.h"
#include "TessalySDK/ServiceLayer.h"

using namespace Engine;
using namespace TessalySDK;
using testing::ElementsAre;
using testing::IsEmpty;

// The service layer on scripted providers and a small content folder. The providers come first, to outlive the run.
class ServiceTest : protected Scripted::Services, public EngineTest {
protected:
    ServiceTest() {
        std::filesystem::create_directory(content.Path() / "RemoteConfig");
        // Has to run while settings.contentFolder still names the original folder, and after
        // create_directory, as copy does not create missing parents.
        std::filesystem::copy(settings.contentFolder / TABLE, content.Path() / TABLE);
        // The banner list holds the awkward cases: two units at TopCenter, the id "low" at two
        // positions, and a placement without an id.
        content.Write("ads.json", R"({
            "attributionHost": "host", "consent": {},
            "appOpen": {"testUnitId": "test", "useRotation": true, "androidRotation": ["o1", "o2"]},
            "mediation": {
                "interstitial": {"android": ["i1", "i2"]}, "rewarded": {"android": ["r1", "r2"]},
                "banner": {"placements": [
                    {"position": "BottomCenter", "android": "low"}, {"position": "TopCenter", "android": "high"},
                    {"position": "TopCenter", "android": "samePlace"}, {"position": "TopLeft", "android": "low"},
                    {"position": "Centered"}]},
                "mrec": {"placements": [{"position": "BottomCenter", "android": "m1"},
                                        {"position": "CenterLeft", "android": "m2"}]}}})");
        settings.contentFolder = content.Path();
    }

    // Builds the managers in a new run, on the same preferences.
    void Launch() {
        Relaunch();
        // Drops the listeners and ready units of the run before; otherwise Raise would go on
        // calling those listeners. The other providers keep their records across launches.
        mediation = {};
        runtime->LoadScene([this](Object& root) {
            BuildServiceLayer(
                root,
                {analytics, remoteConfig, consent, mediation, appOpen, attribution, /*isIos=*/false, isDebugBuild},
                ContentValue::Load("ads.json"));
        });
        RunFrames();
    }

    void StartAnalytics() {
        FirebaseManager::Instance()->InitializeFirebase();
        RunFrames(3);
    }

    static constexpr const char* TABLE = "RemoteConfig/RemoteConfigData.json";

    bool isDebugBuild = false;

    TemporaryFolder content;
};
