#include "Game/Scene/ViewTemplates.h"

#include "Game/UI/Popups/ClaimReward_Popup.h"
#include "Game/UI/Popups/Gameplay/Trading_Popup.h"
#include "Game/UI/Popups/PearlsUI_Popup.h"
#include "Game/UI/Popups/Reward_Popup.h"

ViewTemplates AllViewTemplates() {
    ViewTemplates views;
    views.popups.push_back(BaseUIView::TemplateOf<Trading_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<ClaimReward_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<PearlsUI_Popup>());
    views.popups.push_back(BaseUIView::TemplateOf<Reward_Popup>());
    return views;
}
