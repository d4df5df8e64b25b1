/*
 * Sells the next level of the selected track for pearls or for an ad. Both ways end in Upgrade,
 * which stores the new level, sends the notice that redraws the popup and plays the success
 * animation. _currentType links the parts: a tab sets it, the page is drawn from it, and a
 * purchase raises its level. Closing leads on, after a short delay, either to NotEnoughMoney_Popup
 * or to taking down the banner and, for a new player, ending the tutorial.
 */
#include "Game/UI/Popups/Upgrade_Popup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Buttons/LateCloseButton.h"
#include "Game/UI/Popups/NotEnoughMoney_Popup.h"
#include "Game/UI/Popups/Shop_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/EventBus/Events.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace {

// From this level on, an ad no longer buys the next one.
constexpr int ADS_LEVEL_LIMIT = 4;

// Indexed by the enum's value, so the names must keep the order of UpgradeType. A value past the
// last name makes `at` throw.
std::string_view GetAttributeName(UpgradeType type) {
    constexpr std::array NAMES{"Duration:", "Attack:", "Sharpness:", "Slot:"};
    return NAMES.at(static_cast<std::size_t>(type));
}

void SetCurrentLevel(UpgradeType type, int newLevel) {
    PlayerData& player = Player();
    player.SetLevel(type, newLevel);
    // The event carries both levels, whichever of the two has changed, and they are read after
    // SetLevel so that the new one is included.
    if (type == UpgradeType::Line || type == UpgradeType::Hook)
        EventBus::Publish(OnUpgradeEvent{player.Level(UpgradeType::Hook), player.Level(UpgradeType::Line)});

    using Item = DataBucket::UpgradeItem;
    // In the order of UpgradeType, like NAMES above; a new type needs an entry in both.
    constexpr std::array ITEMS{Item::Rod, Item::Hook, Item::Knife, Item::Bag};
    const Item item = ITEMS.at(static_cast<std::size_t>(type));
    if (player.isNewPlayer)
        DataBucket::LogTutorial_Upgrade(item);
    else
        DataBucket::LogUpgrade_Type(item);
    DataManager::Ins->MarkDirty();
}

// A Fisher-Yates shuffle: place i swaps with itself or a later place. In a list of four, i = 1
// draws from the three places 1 to 3.
template <class T> void ShuffleList(std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        std::swap(list[i], list[i + Random().Index(list.size() - i)]);
}

// One loosely placed value in each of `count` equal parts of a span around zero, in random order.
std::vector<float> Scatter(float span, int count) {
    const float step = span / static_cast<float>(count);
    std::vector<float> values(static_cast<std::size_t>(count));
    // For a span of 80 and a count of 5, the step is 16 and the middles are -32, -16, 0, 16 and
    // 32. A value strays at most 0.3 * 16 = 4.8 from its middle, so neighbours stay at least 6.4
    // apart.
    for (float middle = (step - span) / 2; float& value : values) {
        value = middle + Random().Between(-0.3f, 0.3f) * step;
        middle += step;
    }
    // Otherwise columns and rows, paired by index, would line up along a diagonal.
    ShuffleList(values);
    return values;
}

} // namespace

void Upgrade_Popup::OnCreate() {
    _btnClose->onClick.Add(*this, &Upgrade_Popup::OnClickClose);
    _btnUpgrade->onClick.Add(*this, &Upgrade_Popup::OnClickUpgrade);
    _btnAddMoney->onClick.Add(*this, OnClickAddMoney);
    _btnAdsUpgrade->onClick.Add(*this, &Upgrade_Popup::OnClickAdsUpgrade);
    _btnLinkToShop->onClick.Add(*this, &Upgrade_Popup::OnClickLinkToShop);
    // BuildLayout must have filled _tabs by now. The type is captured by value, so the handler
    // does not depend on the loop's variable.
    for (const UpgradeTab& tab : _tabs)
        tab.button->onClick.Add(*this, [this, type = tab.type] { OnSelectTab(type); });
    // Read before the first slide moves the name, as PlayTextSlideAnim measures from this place.
    _defaultNamePos = _txtName->Host().LocalPosition();
}

// Subscribed only while enabled; Show draws everything anew, so changes made in between are not
// missed.
void Upgrade_Popup::OnEnable() {
    EventBus::Subscribe<OnCurrencyChangedEvent>(*this, &Upgrade_Popup::Redraw);
}

void Upgrade_Popup::OnDisable() {
    EventBus::Unsubscribe<OnCurrencyChangedEvent>(*this, &Upgrade_Popup::Redraw);
}

void Upgrade_Popup::Show() {
    // Counts purchases of this visit alone, since OnClickClose asks whether the player leaves
    // empty-handed.
    _hasUpgraded = false;
    // Also draws the page and plays the tab's sound and animation, so a showing opens on the knife
    // whichever tab was used last.
    OnSelectTab(UpgradeType::Knife);
    UpdatePearlBalance();
    ZoomAndFadeIn();
    MediationManager::Instance()->ShowMrec(true);
    ShowCloseButtonLate(_btnClose, 3);
}

void Upgrade_Popup::OnSelectTab(UpgradeType type) {
    SoundController::PlaySound(SoundType::Common_OnPop);
    _currentType = type;
    for (const UpgradeTab& tab : _tabs) {
        const bool isSelected = tab.type == type;
        tab.button->Face().sprite = isSelected ? tab.selectedSprite : tab.unselectedSprite;
        tab.button->Host().SetScale(isSelected ? 1.1f : 1.0f);
    }
    UpdateCenterUI();
    PlayTabSwitchAnim();
}

void Upgrade_Popup::OnClickUpgrade() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    const int level = Player().Level(_currentType);
    if (level >= MAX_LEVEL)
        return;
    const int cost = GetUpgradeCost(_currentType, level);
    if (Player().pearls < cost) {
        Log::Info("Not enough coin");
        return;
    }
    // Paid before Upgrade, so that the redraw it sets off already shows the lower balance.
    // SetCurrentLevel marks the data as changed for the pearls as well.
    Player().AddPearls(-cost);
    Upgrade(level);
    Log::Info("Upgraded {} to Level {}", NameOf(_currentType), level + 1);
}

void Upgrade_Popup::OnClickAdsUpgrade() {
    SoundController::PlaySound(SoundType::Button_OnClamp);
    // The tab and its level are read when the ad ends, not at the tap, so a level gained in the
    // meantime is not overwritten.
    MediationManager::Instance()->ShowRewarded(*this, [this](bool earned) {
        if (!earned) {
            Log::Info("reward error");
        } else if (const int level = Player().Level(_currentType); level < MAX_LEVEL) {
            Log::Info("<color=yellow>[ADS] Watching Ads to Upgrade...</color>");
            Upgrade(level);
        }
    });
}

void Upgrade_Popup::OnClickClose() {
    // A second tap during the closing animation would queue the delayed step below twice.
    _btnClose->interactable = false;
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
    // Both flags are captured by value at the tap, so changes within the 0.35 seconds do not alter
    // the choice.
    Tween::Delay(*this, 0.35f, [hasUpgraded = _hasUpgraded, isNewPlayer = Player().isNewPlayer] {
        // Leaving without a purchase opens the other popup, except for a new player while
        // AdsInOnboarding is false. That player goes straight on to the end of the tutorial.
        if (!hasUpgraded && (!isNewPlayer || AdPolicy::AdsInOnboarding())) {
            UIManager::Instance()->ShowPopup<NotEnoughMoney_Popup>(true);
            return;
        }
        MediationManager::Instance()->ShowMrec(false);
        if (isNewPlayer)
            EventBus::Publish(OnTutEndEvent{});
    });
}

void Upgrade_Popup::OnClickLinkToShop() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    // The banner is down while the shop is open, and the shop's close callback brings it back.
    MediationManager::Instance()->ShowMrec(false);
    if (const Ref<Shop_Popup> shop = UIManager::Instance()->ShowPopup<Shop_Popup>(true))
        shop->SetCloseCallback(WhileAlive(*this, [this] {
            // This popup may have been closed in the meantime, and then the banner stays down.
            if (IsActiveInHierarchy())
                MediationManager::Instance()->ShowMrec(true);
        }));
}

void Upgrade_Popup::OnClickAddMoney() {
    Player().AddPearls(1000);
    DataManager::Ins->MarkDirty();
    GameplayManager::Instance->NotifyDataChanged();
}

// `oldLevel` must be below MAX_LEVEL, which both callers check. The level is stored before the
// notice goes out, because the redraw reads it from the player data.
void Upgrade_Popup::Upgrade(int oldLevel) {
    _hasUpgraded = true;
    SetCurrentLevel(_currentType, oldLevel + 1);
    // This popup is among those that redraw on the notice.
    GameplayManager::Instance->NotifyDataChanged();
    PlayUpgradeSuccessAnim();
}

void Upgrade_Popup::Redraw() {
    UpdateCenterUI();
    UpdatePearlBalance();
}

void Upgrade_Popup::UpdateCenterUI() {
    const int level = Player().Level(_currentType);
    const UpgradeLevelInfo& info = EntryForLevel(GameContent::Get().Track(_currentType).levels, level);
    // The cast comes before the division; dividing whole numbers would give 0 at each level below
    // MAX_LEVEL.
    _imgLevelProgress->fill = static_cast<float>(level) / MAX_LEVEL;
    _imgMainIcon->sprite = info.icon;
    _txtName->SetText(info.name);
    _txtAttributeName->SetText(GetAttributeName(_currentType));
    // At level 3 an ad still buys level 4; at level 4 the button is gone.
    _btnAdsUpgrade->SetActive(level < ADS_LEVEL_LIMIT);
    // At MAX_LEVEL there is no next level, so no cost is asked for.
    _txtPrice->SetText(level < MAX_LEVEL ? std::to_string(GetUpgradeCost(_currentType, level)) : "MAX");
    _btnUpgrade->interactable = CanAffordUpgrade(_currentType, level, Player().pearls);
}

void Upgrade_Popup::UpdatePearlBalance() {
    _txtPearlBalance->SetNumber(Player().pearls);
}

void Upgrade_Popup::PlayTabSwitchAnim() {
    // A tween or punch still running would work against the new start at scale 0.
    Tween::StopAll(_imgMainIcon->Host());
    _imgMainIcon->Host().SetScale(0);
    Tween::Scale(_imgMainIcon, 1.0f, 0.4f, Ease::OutBack);
    PlayTextSlideAnim(*_txtName);
}

void Upgrade_Popup::PlayTextSlideAnim(Label& label) {
    Tween::StopAll(label);
    label.color.a = 0;
    // Starts 30 below its place and rises while fading in. The height is that of _txtName, so
    // another label would jump there.
    label.Host().SetLocalY(_defaultNamePos.y - 30);
    Sequence(label)
        .Then(Tween::LocalY(label, _defaultNamePos.y, 0.3f, Ease::OutBack))
        .With(Tween::Alpha(label, 1, 0.2f));
}

void Upgrade_Popup::PlayUpgradeSuccessAnim() {
    Tween::StopAll(_imgMainIcon->Host());
    // A punch or zoom cut short can leave the icon at an odd scale, and the next punch would start
    // from it.
    _imgMainIcon->Host().SetScale(1);
    Tween::PunchScale(_imgMainIcon, 0.2f, 0.3f, 5);
    SpawnUpgradeParticles();
    SoundController::PlaySound(SoundType::Common_UpgradeUp);
    Tween::PunchScale(_imgLevelProgress, 0.05f, 0.2f);
}

void Upgrade_Popup::SpawnUpgradeParticles() {
    const Vec2 iconSize = _imgMainIcon->Host().Size();
    // Four fifths of the icon's width keeps the arrows within its sides: for a width of 330, five
    // columns share a span of 264.
    const std::vector<float> columns = Scatter(0.8f * iconSize.x, _particleCount);
    const std::vector<float> rows = Scatter(80, _particleCount);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Ref<Image> arrow = _upgradeArrowPrefab.Instantiate(_imgMainIcon);
        // Rows scatter around the icon's lower edge. At a height of 330 that is -165, give or take
        // 36.8.
        const Vec2 start{columns[i], rows[i] - iconSize.y / 2};
        arrow->Host().SetAnchoredPosition(start).SetScale(Random().Between(0.6f, 1.2f));
        // A little more than the icon's height, so an arrow crosses the whole icon: 345 to 360 for
        // a height of 330.
        const float rise = iconSize.y + Random().Between(15, 30);
        const float duration = Random().Between(0.7f, 1);
        // The random wait keeps the arrows from leaving together. Rise and fade take equally long,
        // so an arrow is invisible when it is destroyed; the next success spawns new ones.
        Sequence(arrow)
            .Wait(Random().Between(0, 0.15f))
            .Then(Tween::AnchoredY(arrow, start.y + rise, duration))
            .With(Tween::Alpha(arrow, 0, duration, Ease::InQuad))
            .RealTime()
            .OnComplete(arrow, [arrow] { arrow->Host().Destroy(); });
    }
}
