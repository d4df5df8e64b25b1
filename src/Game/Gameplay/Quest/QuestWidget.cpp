/*
 * Mirrors the current quest on a small card. UpdateUI redraws everything from the quest manager
 * and the save record, on enabling and at each progress event, so the widget keeps no progress of
 * its own. As refreshes may come at any moment, animations start only when they are not already
 * running, and OnDisable stops them all.
 */
#include "Game/Gameplay/Quest/QuestWidget.h"

#include "Game/Gameplay/Quest/QuestManager.h"
#include "Game/UI/Popups/QuestDetail_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/EventBus.h"

void QuestWidget::OnCreate() {
    _btnOpenDetail->onClick.Add(*this, OnOpenDetail);
}

void QuestWidget::OnEnable() {
    EventBus::Subscribe<OnQuestProgressEvent>(*this, &QuestWidget::UpdateUI);
    // Catches up on progress that was announced while the widget was disabled and not subscribed.
    UpdateUI();
}

void QuestWidget::OnDisable() {
    EventBus::Unsubscribe<OnQuestProgressEvent>(*this, &QuestWidget::UpdateUI);
    for (const QuestLineUI& line : _lines)
        line.animSequence.Stop();
    StopMainAttentionAnim();
}

void QuestWidget::UpdateUI() {
    if (!QuestManager::Instance || !DataManager::Ins)
        return;
    const QuestData* quest = Player().hasShownQuestIntro ? QuestManager::Instance->GetCurrentQuest() : nullptr;
    // Asking also gives every objective its counter.
    const bool isComplete = quest && QuestManager::Instance->IsCurrentQuestComplete();
    const std::size_t objectiveCount = quest ? quest->objectives.size() : 0;

    // No quest hides the card; one objective gives the low card, two or more the tall one.
    _containerRect->SetActive(quest != nullptr).SetHeight(objectiveCount < 2 ? _heightSingleLine : _heightMultiLine);
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // Rows beyond the quest's objectives are hidden, and objectives beyond the available rows
        // are not shown.
        _lines.at(i).rootObj->SetActive(i < objectiveCount);
        if (i < objectiveCount)
            UpdateLine(_lines.at(i), quest->objectives[i], Player().questProgress.at(i));
    }

    if (!isComplete)
        StopMainAttentionAnim();
    else if (!_mainWidgetSequence.IsAlive())
        PlayMainAttentionAnim();
}

void QuestWidget::UpdateLine(QuestLineUI& line, const QuestObjective& objective, int progress) {
    line.txtInfo->SetText(fmt::format("Catch {} {}", objective.requiredAmount, objective.targetFish->fishName));
    line.fishCount->SetText(fmt::format("{}/{}", progress, objective.requiredAmount));
    const bool isDone = progress >= objective.requiredAmount;
    line.doneImage->SetActive(isDone);
    // A pop that is still under way is not restarted by another refresh.
    if (!isDone)
        line.animSequence.Stop();
    else if (!line.animSequence.IsAlive())
        PlayDoneAnimation(line);
}

void QuestWidget::PlayDoneAnimation(QuestLineUI& line) {
    // Starts from nothing, so that the check mark grows, slightly overshoots its size and settles.
    line.doneImage->SetScale(0);
    line.animSequence = Tween::Scale(line.doneImage, 1.0f, 0.5f, Ease::OutBack);
}

void QuestWidget::PlayMainAttentionAnim() {
    StopMainAttentionAnim();
    // One round takes 5.9 seconds, of which the first 0.9 are movement.
    _mainWidgetSequence = Sequence(*this)
                              .Then(Tween::Scale(_containerRect, 1.1f, 0.25f))
                              .Then(Tween::ShakeRotation(_containerRect, 7, 0.4f))
                              .Then(Tween::Scale(_containerRect, 1.0f, 0.25f, Ease::InQuad))
                              .Wait(5)
                              .Loop(Cycle::Restart);
}

// Stopping in mid-shake would leave the card enlarged and tilted, so both are reset. The check
// covers a container that is already gone when OnDisable calls this.
void QuestWidget::StopMainAttentionAnim() {
    _mainWidgetSequence.Stop();
    if (_containerRect)
        _containerRect->SetScale(1).SetRotation(0);
}

void QuestWidget::OnOpenDetail() {
    // Keeps a second tap from opening the popup again while it is showing.
    if (QuestDetail_Popup::IsActive())
        return;
    SoundController::PlaySound(SoundType::Button_OnClick);
    UIManager::Instance()->ShowPopup<QuestDetail_Popup>(true);
}
