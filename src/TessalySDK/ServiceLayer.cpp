/*
 * Assembles the service layer under one parent object. Each manager gets a child object of its
 * own, and those with settings take them from their own section. The ad facade comes last and is
 * what the caller gets back.
 */
#include "TessalySDK/ServiceLayer.h"

#include "Engine/Assets/ContentValue.h"
#include "TessalySDK/Manager/AppOpenAdManager.h"
#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/Manager/SDKManager.h"
#include "TessalySDK/Manager/UMPManager.h"
#include "TessalySDK/Mediation/MediationManager.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_RemoteConfig.h"

namespace TessalySDK {

using namespace Engine;

MediationManager& BuildServiceLayer(Object& parent, const Providers& providers, const ContentValue& settings) {
    // Providers and the variable table come before the managers, so both are in place for whatever
    // a manager looks up while it is added.
    InstallProviders(providers);
    TY_RemoteConfig::LoadContent();
    parent.AddChild("FirebaseManager").Add<FirebaseManager>();
    parent.AddChild("SDKManager").Add<SDKManager>().attributionHost = settings["attributionHost"].String();
    parent.AddChild("UMPManager").Add<UMPManager>().Configure(settings["consent"]);
    parent.AddChild("AppOpenAdManager").Add<AppOpenAdManager>().Configure(settings["appOpen"]);
    auto& facade = parent.AddChild("MediationManager").Add<MediationManager>();
    facade.Configure(settings["mediation"]);
    return facade;
}

} // namespace TessalySDK
