/*
 * Keeps the selected track, the tabs and the parts of the page that change with them. BuildLayout
 * fills the references before OnCreate connects them, and levels and pearls are read from the
 * player data instead of being copied here.
 */
#pragma once

#include "Game/UI/PanelPopup.h"
#include "Game/Utils/Data/Upgrades.h"

#include <vector>

// Sells the next level of the line, the hook, the knife and the bag. Closing it ends a new player's tutorial.
class Upgrade_Popup : public PanelPopup {
public:
    void Show() override;

private:
    // A tab carries both of its faces, so that OnSelectTab can redraw the whole row in one loop.
    struct UpgradeTab {
        UpgradeType type;
        Ref<Button> button;
        Sprite selectedSprite;
        Sprite unselectedSprite;
    };

    void BuildLayout() override;
    void BuildTabs(Object& panel);
    void BuildPage(Object& page);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSelectTab(UpgradeType type);
    void OnClickUpgrade();
    void OnClickAdsUpgrade();
    void OnClickClose();
    void OnClickLinkToShop();
    static void OnClickAddMoney();

    // Takes the level before the purchase; the price or the ad is settled by the caller.
    void Upgrade(int oldLevel);
    void Redraw();
    void UpdateCenterUI();
    void UpdatePearlBalance();

    void PlayTabSwitchAnim();
    void PlayTextSlideAnim(Label& label);
    void PlayUpgradeSuccessAnim();
    void SpawnUpgradeParticles();

    std::vector<UpgradeTab> _tabs;
    Ref<Button> _btnClose;
    Ref<Button> _btnUpgrade;
    Ref<Button> _btnAddMoney;
    Ref<Button> _btnAdsUpgrade;
    Ref<Button> _btnLinkToShop;
    Ref<Image> _imgMainIcon;
    Ref<Image> _imgLevelProgress;
    Ref<Label> _txtName;
    Ref<Label> _txtAttributeName;
    Ref<Label> _txtPrice;
    Ref<Label> _txtPearlBalance;
    Template<Image> _upgradeArrowPrefab;
    // Arrows for one success, and also the number of columns and rows they are spread over.
    int _particleCount = 5;

    UpgradeType _currentType = UpgradeType::Knife;
    // Whether something was bought since the last Show.
    bool _hasUpgraded = false;
    Vec2 _defaultNamePos;
};
