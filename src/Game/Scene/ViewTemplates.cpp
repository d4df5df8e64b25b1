/*
 * Gathers the recipes from which the UI's views are made, sorted into screens, pooled screens and
 * popups. Each entry pairs a class's type with a function that adds the view to an object and
 * furnishes it, so listing a view here does not lay it out. The full headers are needed because
 * TemplateOf uses typeid and adds the component, and both require the complete class.
 */
#include "Game/Scene/ViewTemplates.h"

#include "Game/UI/Popups/AdBreak_Popup.h"
#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/Popups/Collection_Popup.h"
#include "Game/UI/Popups/DailyReward_Popup.h"
#include "Game/UI/Popups/Disconnect_Popup.h"
#include "Game/UI/Popups/Gameplay/BackToBoat_Popup.h"
#include "Game/UI/Popups/Gameplay/Grilling_Popup.h"
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"
#include "Game/UI/Popups/Gameplay/Trading_Popup.h"
#include "Game/UI/Popups/Main_Popup.h"
#include "Game/UI/Popups/Map_Popup.h"
#include "Game/UI/Popups/NewFish_Popup.h"
#include "Game/UI/Popups/NoAdsAvailable_Popup.h"
#include "Game/UI/Popups/NotEnoughMoney_Popup.h"
#include "Game/UI/Popups/PearlsUI_Popup.h"
#include "Game/UI/Popups/QuestDetail_Popup.h"
#include "Game/UI/Popups/Reward_Popup.h"
#include "Game/UI/Popups/Settings_Popup.h"
#include "Game/UI/Popups/Shop_Popup.h"
#include "Game/UI/Popups/Upgrade_Popup.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/UI/Screens/Home_Screen.h"
#include "Game/UI/Screens/Loading_Screen.h"

// A new view needs its header above and one line in the list that suits it. TemplateOf accepts
// only classes derived from BaseUIView, so a wrong class fails to compile.
ViewTemplates AllViewTemplates() {
    ViewTemplates views;
    // The home screen stands apart from the two pooled screens below, and the list a view is in is
    // all that tells the UIManager which kind it is.
    views.screens.push_back(BaseUIView::TemplateOf<Home_Screen>());
    views.pooledScreens.push_back(BaseUIView::TemplateOf<Loading_Screen>());
    views.pooledScreens.push_back(BaseUIView::TemplateOf<Gameplay_Screen>());
    // Entries are identified by their type, so a class should be listed once.
    views.popups.push_back(BaseUIView::TemplateOf<Main_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<NewFish_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<ScaleCleaning_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Grilling_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<BackToBoat_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Trading_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<AdBreak_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<NoAdsAvailable_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<NotEnoughMoney_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Shop_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Disconnect_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Settings_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Map_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<ClaimReward_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<PearlsUI_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Reward_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Upgrade_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<DailyReward_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Collection_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<QuestDetail_Popup>());
    // Returned by value: the caller owns the lists and hands them to BuildUI by reference.
    return views;
}
