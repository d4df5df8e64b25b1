#pragma once

#include "Game/Utils/Prelude.h"

#include <array>

struct QuestObjective;

// The quest card on the gameplay screen: a line for each objective. It calls for attention while the quest can be
// claimed, and opens the quest's details.
class QuestWidget : public Component {
public:
    void BuildLayout();

private:
    struct QuestLineUI {
        Ref<Object> rootObj;
        Ref<Object> doneImage;
        Ref<Label> txtInfo;
        Ref<Label> fishCount;
        Tween animSequence;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { UpdateUI(); }

    void UpdateUI();
    static void UpdateLine(QuestLineUI& line, const QuestObjective& objective, int progress);
    static void PlayDoneAnimation(QuestLineUI& line);
    void PlayMainAttentionAnim();
    void StopMainAttentionAnim();
    static void OnOpenDetail();

    std::array<QuestLineUI, 2> _lines;
    Ref<Button> _btnOpenDetail;
    Ref<Object> _containerRect;
    float _heightSingleLine = 96;
    float _heightMultiLine = 140;
    Tween _mainWidgetSequence;
};
